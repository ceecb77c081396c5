// The connections that the server holds: each is served on a thread of its own and read against one deadline
// and to its bounds, however slowly its bytes come, and the one that has waited longest makes room when full.
#pragma once

#include <pthread.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::server {

// A refusal for a request that could not be read or served, and the words it goes with.
struct HttpRefusal {
    int status;
    const char* reason;
    const char* text;
};

inline constexpr HttpRefusal kBusyRefusal{503, "Service Unavailable", "the server is busy\n"};
inline constexpr HttpRefusal kLateRefusal{408, "Request Timeout",
                                          "the request did not arrive whole in time\n"};
inline constexpr HttpRefusal kHeadRefusal{431, "Request Header Fields Too Large",
                                          "the request's head is too large\n"};
inline constexpr HttpRefusal kBadRefusal{400, "Bad Request", "refused with 400\n"};
inline constexpr HttpRefusal kNotFoundRefusal{404, "Not Found", "refused with 404\n"};
inline constexpr HttpRefusal kTargetRefusal{414, "URI Too Long", "refused with 414\n"};
inline constexpr HttpRefusal kEncodedRefusal{415, "Unsupported Media Type",
                                             "a request's body may not be encoded\n"};
inline constexpr HttpRefusal kRangesRefusal{416, "Range Not Satisfiable",
                                            "a request may ask for one range at most\n"};
inline constexpr HttpRefusal kFailedRefusal{500, "Internal Server Error", "refused with 500\n"};

// One connection in hand. Its request is read against one deadline and held to a size in all; the deadline
// runs on the real clock, as the kernel's time-outs do. Until its request is whole it may be dropped to make
// room for another; once whole, it is served to the end.
class Connection {
public:
    Connection(int socket, int stop);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int socket() const { return m_socket; }

    // False if the connection was dropped first.
    bool markWhole();
    // False if the request was whole first. Its reading then ends, as if the peer had stopped sending.
    bool drop();
    bool dropped() const { return m_state == State::Dropped; }
    // Whether the peer has sent nothing yet, read or not; for any thread.
    bool silent() const;

    // Whether a byte of the request can be read now, waiting for it until the deadline.
    bool readable() const;
    // At most `size` bytes of the request; 0 once the peer has stopped sending, -1 at the deadline, once
    // stopped or past the request's bound.
    ssize_t read(char* bytes, std::size_t size);
    bool writable() const;
    // As much of `bytes` as leaves within the time for a piece of a reply; -1 when nothing could.
    ssize_t write(const char* bytes, std::size_t size);
    // Sends all of `bytes`, or as much as the peer takes in time.
    void writeAll(std::string_view bytes);
    // The same for a reply that is not yet the answer, as "100 Continue" is.
    void writeInterim(std::string_view bytes);
    bool answered() const { return m_written; }
    // Answers with `refusal`'s reply, made before it was needed, so that refusing takes no memory; its head
    // alone to a HEAD request.
    void refuse(const HttpRefusal& refusal, bool headOnly = false);

    // Ends the reply, and lets go of what the peer still sends of a refused request until it stops, the
    // request's bound or the deadline: closing with bytes unread would reset the connection, and the peer
    // would lose the refusal.
    void discardRest();

    // Why the request could not be read, when that was not the request's own fault.
    std::optional<HttpRefusal> refusal() const;
    // Answers a connection that sent anything, or was dropped, and was not answered, with why it could not be
    // read, or as a bad request. One that sent nothing by the deadline is closed without a word.
    void answerIfUnanswered();

private:
    enum class State { Arriving, Whole, Dropped };

    bool waitForRequest() const;
    ssize_t refill();

    const int m_socket;
    const int m_stop;
    const std::chrono::steady_clock::time_point m_deadline;
    std::atomic<State> m_state = State::Arriving;
    std::vector<char> m_buffer;
    std::size_t m_next = 0;
    std::size_t m_received = 0;
    std::atomic<bool> m_heard = false;
    bool m_written = false;
    mutable bool m_late = false;
    mutable bool m_stopped = false;
};

// Serves each connection on a thread of its own, so that a slow one holds up no other. Threads stay for the
// connections that follow, and there are never more than the connections allowed at once.
class Connections {
public:
    // A request must arrive whole this soon after its connection opens, or the connection is dropped. The
    // game's largest request crosses loopback in milliseconds.
    static constexpr std::chrono::seconds kRequestDeadline{5};
    // A request's head, from its first line to the blank line that ends it, in bytes and in lines (the blank
    // one not counted). The game's heads take a few hundred bytes and a handful of lines; a path may take 8
    // KiB.
    static constexpr std::size_t kMaxHeadBytes = 32 << 10;
    static constexpr std::size_t kMaxHeadLines = 64;
    static constexpr std::size_t kMaxTargetBytes = 8 << 10;
    // What a request may send in all, on every path: the largest body that a route takes and a head.
    static constexpr std::size_t kMaxRequestBytes = (1 << 20) + (64 << 10);
    // A `Range` line of the head, in bytes. One range of a file takes at most 52.
    static constexpr std::size_t kMaxRangeLineBytes = 128;
    // Connections served at once. One more drops the connection that has waited longest without a whole
    // request, one that has sent nothing before one that has sent some, and is refused as busy only when
    // every connection has sent one. The game keeps a few open.
    static constexpr std::size_t kMaxConnections = 128;

    using Serve = std::function<void(Connection& connection)>;

    // Throws std::runtime_error when the event that stops the connections cannot be had.
    explicit Connections(Serve serve);
    // Stops.
    ~Connections();

    // Takes the socket and closes it once served. When full, or when no thread can be had, the connection
    // that has waited longest without a whole request makes room: its thread ends it at once and takes this
    // one, so the threads never pass the cap. When none can, or once stopped, the newcomer is answered as
    // busy and closed. Fails no other connection, whatever fails here.
    void admit(int socket) noexcept;
    // Ends every request that is still arriving, lets those in hand finish and joins the threads.
    void stop();

private:
    static void* run(void* connections);
    bool take(int socket);
    bool startThread();
    bool dropLongestWaiting();
    void work();
    void serve(Connection& connection) noexcept;

    Serve m_serve;
    int m_stop;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<int> m_waiting;
    // In the order they were taken up, so the first still arriving is the one that has waited longest.
    std::list<Connection> m_serving;
    std::vector<pthread_t> m_threads;
    // Connections in hand that were dropped and whose threads have yet to end them.
    std::size_t m_dropped = 0;
    std::size_t m_idle = 0;
    // How many threads there were when one more could last not be had.
    std::size_t m_threadsWhenRefused = static_cast<std::size_t>(-1);
    bool m_stopping = false;
};

}  // namespace tarvo::server
