// A realm's work, handed whole requests as the edge hands them, beside a listener through which clients log
// in.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Form.h"
#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "server/http/Work.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {

// The answers to requests sent at once, numbered in the order they were sent, kept in the order they came.
class Replies {
public:
    // The `done` of the next request sent.
    Work::Done next();
    // Whether that many have come within the time.
    bool waitFor(std::size_t count, std::chrono::seconds longest = std::chrono::seconds(30));

    std::size_t count() const;
    Answer of(std::size_t request) const;
    // The requests, in the order that their answers came.
    std::vector<std::size_t> order() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_came;
    std::size_t m_sent = 0;
    std::map<std::size_t, Answer> m_answers;
    std::vector<std::size_t> m_order;
};

class WorkFixture : public testing::Test {
protected:
    explicit WorkFixture(Registry registry = allServices(), std::optional<int> hashRounds = std::nullopt);

    static Job batch(const TestClient& sender, const JsonArray& calls);
    Job form(const std::string& path, const FormFields& fields = {}) const;
    // Submits the job and waits for its answer; status 0 when none comes in time.
    Answer answer(Job job);
    // A batch's reply, or a form's.
    static JsonValue replyOf(const Answer& answer);

    SteppedClock clock;
    TempFolder home;
    Realm realm;
    Listener listener{realm};
    // Outlasts the work, which answers whatever a failed test left waiting.
    Replies replies;
    Work work{realm};
    TestClient client{listener.port()};
};

// The names of the threads that this process has now.
std::vector<std::string> threadNames();

}  // namespace tarvo::server
