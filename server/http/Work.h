// The work that whole requests ask for, done apart from the connections, so that a request waiting for its
// turn of the world, or for a password's hash, holds no connection's thread and no place of anyone else's.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tarvo::server {

struct Realm;

// What a request asks of the work: a batch for the gateway, or a registered form.
struct Job {
    enum class Kind { Batch, Form };
    Kind kind = Kind::Batch;
    std::string path;     // the form's
    std::string baseUrl;  // this server, as the URLs that a form hands out name it
    std::string body;
};

// The work's answer: 200 with its type and body, or a refusal's status alone (503 when the work had no room
// for the request, 500 when it failed), which the edge answers with its own words.
struct Answer {
    int status = 200;
    std::string type;
    std::string body;
};

class Work {
public:
    using Done = std::function<void(Answer answer)>;

    explicit Work(Realm& realm);
    // Stops.
    ~Work();
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    // Never blocks and never throws: `done` is called exactly once, on one of the work's threads or on this
    // one when the request is refused at once.
    void submit(Job job, Done done) noexcept;
    // Finishes what is in hand and answers what still waits as busy.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace tarvo::server
