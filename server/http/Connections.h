// The connections that the server holds: each is a session on a few shared threads, read against one
// deadline and to its bounds however slowly its bytes come, costing what its peer has sent and no thread;
// when full, the unfinished one that has held its place longest makes room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "server/http/Request.h"

namespace tarvo::server {

// A descriptor of an open file, closed with it.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    OpenFile(OpenFile&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

// The answer to a whole request, sent a piece at a time: fixed words (a refusal's), then a head and a body,
// or a head and a span of a file, read as it leaves.
struct Reply {
    static Reply refusal(const HttpRefusal& refusal, bool headOnly) {
        return {.fixed = headOnly ? refusal.head() : refusal.reply()};
    }

    std::string_view fixed;
    std::string head;
    std::string body;
    OpenFile file;
    std::uint64_t from = 0;
    std::uint64_t count = 0;
};

class Connections {
public:
    // Called once with the reply, on any thread; whatever holds it must call it or let it go before the
    // connections end.
    using Respond = std::function<void(Reply reply)>;
    // Serves a whole request on a connection's thread, never waiting there: slow work calls `respond` later.
    // Whatever it throws fails that request alone, with a 500.
    using Serve = std::function<void(Request request, Respond respond)>;

    // `port` is the one a request's `Host` must name; `room` the connections held at once.
    Connections(int port, std::size_t room, RouteOf routeOf, Serve serve);
    // Stops.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    // Raises the process's own limit on descriptors as far as it may go, and says how many connections that
    // leaves room for, up to `kMaxConnections`.
    static std::size_t roomForDescriptors();

    // Takes the socket, connected, and closes it once served. When full, the unfinished connection that has
    // held its place longest, if past its first second, is answered as busy and makes room; when none can, or
    // once stopped, the newcomer is. Fails no other connection, whatever fails here.
    void admit(int socket) noexcept;
    // Closes every connection whose request is still arriving, lets those in hand finish and joins the
    // threads. Whatever is to answer requests in hand must have done so first, or do so without these
    // threads.
    void stop();

    // What the connections share, their sessions included.
    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

}  // namespace tarvo::server
