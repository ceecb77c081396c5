#include "server/http/Listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "server/core/Realm.h"
#include "server/http/Gateway.h"

namespace tarvo::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kReadChunk = 16 << 10;
// Each piece of a reply must leave within this time, as with the library's own sockets.
constexpr std::chrono::seconds kWriteTimeout{5};
// The game never asks for part of a file; a reply of several ranges would be built whole in memory first.
constexpr std::size_t kMaxRanges = 1;
constexpr int kBadRequest = 400;
constexpr int kRequestTimeout = 408;
constexpr int kUnsupportedEncoding = 415;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kHeadTooLarge = 431;
constexpr int kInternalError = 500;
constexpr int kBusy = 503;
constexpr const char* kBusyText = "the server is busy\n";

// A refusal for a request that the library could not read, and the words it goes with.
struct Refusal {
    int status;
    const char* reason;
    const char* text;
};

constexpr Refusal kBusyRefusal{kBusy, "Service Unavailable", kBusyText};
constexpr Refusal kLateRefusal{kRequestTimeout, "Request Timeout",
                               "the request did not arrive whole in time\n"};
constexpr Refusal kHeadRefusal{kHeadTooLarge, "Request Header Fields Too Large",
                               "the request's head is too large\n"};
constexpr Refusal kBadRefusal{kBadRequest, "Bad Request", "refused with 400\n"};

std::string replyFor(const Refusal& refusal) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
        "\r\n{}",
        refusal.status, refusal.reason, std::strlen(refusal.text), refusal.text);
}

using Answer = std::function<std::string(const httplib::Request&, std::string_view body)>;

// Waits until the socket is ready for `events`; false at the deadline or once `stop` is signalled.
bool waitFor(int socket, short events, SteadyClock::time_point deadline, int stop = -1) {
    pollfd watched[] = {{socket, events, 0}, {stop, POLLIN, 0}};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) return false;
        const int ready = ::poll(watched, stop < 0 ? 1 : 2, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) return false;
        if (ready > 0) return watched[1].revents == 0;
    }
}

// A connection in hand. Until its request is whole it may be dropped to make room for another; once whole,
// it is served to the end.
struct Slot {
    enum class State { Arriving, Whole, Dropped };

    explicit Slot(int socket) : socket(socket) {}

    // False if the connection was dropped first.
    bool markWhole() {
        State arriving = State::Arriving;
        return state.compare_exchange_strong(arriving, State::Whole) || arriving == State::Whole;
    }
    // False if the request was whole first. Its reading then ends, as if the peer had stopped sending.
    bool drop() {
        State arriving = State::Arriving;
        if (!state.compare_exchange_strong(arriving, State::Dropped)) return false;
        ::shutdown(socket, SHUT_RD);
        return true;
    }
    bool dropped() const { return state == State::Dropped; }

    const int socket;
    std::atomic<State> state = State::Arriving;
};

// One connection's socket. Its request is read against one deadline and held to a size, its head to a size
// and a count of lines, however slowly the bytes come; the deadline runs on the real clock, as the kernel's
// time-outs do.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Slot& slot, int stop)
        : m_slot(slot),
          m_socket(slot.socket),
          m_stop(stop),
          m_deadline(SteadyClock::now() + Listener::kRequestDeadline) {}

    bool is_readable() const override { return m_next < m_buffer.size() || waitForRequest(); }

    Slot& slot() { return m_slot; }
    bool sentAnything() const { return m_received > 0; }
    bool answered() const { return m_written; }
    bool stopped() const { return m_stopped; }
    // Why the request could not be read, when that was not the request's own fault.
    std::optional<Refusal> refusal() const {
        if (m_slot.dropped()) return kBusyRefusal;
        if (m_headTooLarge) return kHeadRefusal;
        if (m_late) return kLateRefusal;
        return std::nullopt;
    }

    // How many ranges the request asked for, before they were set aside.
    std::size_t rangesAsked = 0;

    bool is_writable() const override {
        return waitFor(m_socket, POLLOUT, SteadyClock::now() + kWriteTimeout);
    }

    ssize_t read(char* bytes, std::size_t size) override {
        if (m_headTooLarge) return -1;
        if (m_next == m_buffer.size()) {
            const ssize_t received = refill();
            if (received <= 0) return received;
        }
        const std::size_t count = std::min(size, m_buffer.size() - m_next);
        if (!countHead(m_buffer.data() + m_next, count)) {
            m_headTooLarge = true;
            return -1;
        }
        std::memcpy(bytes, m_buffer.data() + m_next, count);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        const auto until = SteadyClock::now() + kWriteTimeout;
        while (waitFor(m_socket, POLLOUT, until)) {
            const ssize_t sent = ::send(m_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) m_written = true;
            if (sent >= 0) return sent;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

    // Sends all of `bytes`, or as much as the peer takes in time.
    void writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = write(bytes.data(), bytes.size());
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

private:
    bool waitForRequest() const {
        if (waitFor(m_socket, POLLIN, m_deadline, m_stop)) return true;
        m_late = SteadyClock::now() >= m_deadline;
        m_stopped = !m_late;
        return false;
    }

    // Follows the head through the bytes handed out, until the blank line that ends it; false once it passes
    // its bounds. The library reads a head a byte at a time, so nothing of a head too large is kept.
    bool countHead(const char* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count && !m_headEnded; ++at) {
            ++m_headBytes;
            if (bytes[at] == '\n') {
                m_headEnded = m_lineBytes == 0;
                m_headLines += m_headEnded ? 0 : 1;
                m_lineBytes = 0;
            } else if (bytes[at] != '\r') {
                ++m_lineBytes;
            }
        }
        return m_headBytes <= Listener::kMaxHeadBytes && m_headLines <= Listener::kMaxHeadLines;
    }

    ssize_t refill() {
        m_buffer.resize(std::min(kReadChunk, Listener::kMaxRequestBytes - m_received));
        m_next = 0;
        while (!m_buffer.empty() && waitForRequest()) {
            const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT);
            if (received >= 0) {
                m_buffer.resize(static_cast<std::size_t>(received));
                m_received += m_buffer.size();
                return received;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
        }
        m_buffer.clear();
        return -1;
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            return;
        }
        ip = text;
        port = ntohs(address.sin_port);
    }

    Slot& m_slot;
    int m_socket;
    int m_stop;
    SteadyClock::time_point m_deadline;
    std::vector<char> m_buffer;
    std::size_t m_next = 0;
    std::size_t m_received = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_headLines = 0;
    std::size_t m_lineBytes = 0;
    bool m_headEnded = false;
    bool m_headTooLarge = false;
    bool m_written = false;
    mutable bool m_late = false;
    mutable bool m_stopped = false;
};

// The connection that this thread serves, for the handlers to tell a late, dropped or oversized request from
// a bad one, and to mark a request whole.
thread_local ConnectionStream* tServed = nullptr;

// Marks the request of this thread's connection whole; false if the connection was dropped first.
bool markWhole() {
    return !tServed || tServed->slot().markWhole();
}

// Reads the body itself, because the library would parse any post as a form and cut it off at 8 KiB.
httplib::Server::HandlerWithContentReader postHandler(const char* contentType, Answer answer) {
    return [contentType, answer = std::move(answer)](const httplib::Request& request,
                                                     httplib::Response& response,
                                                     const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= Listener::kMaxBodyBytes;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            response.status = kBadRequest;
            return;
        }
        if (!markWhole()) {
            response.status = kBusy;
            response.set_content(kBusyText, "text/plain");
            return;
        }
        try {
            response.set_content(answer(request, body), contentType);
        } catch (const std::exception& failure) {
            Log::error("server: a request failed: {}", failure.what());
            response.status = kInternalError;
        }
    };
}

// Serves each connection on a thread of its own, so that a slow one holds up no other. Threads stay for the
// connections that follow, and there are never more than the connections allowed at once.
class Connections {
public:
    explicit Connections(std::function<void(Slot& slot, int stop)> serve)
        : m_serve(std::move(serve)), m_stop(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (m_stop < 0) {
            throw std::runtime_error(fmt::format("cannot make an event: {}", std::strerror(errno)));
        }
    }

    ~Connections() {
        stop();
        ::close(m_stop);
    }

    // False when full of whole requests or once stopped, when the socket stays the caller's; else it is
    // closed once served. When full, the connection that has waited longest without a whole request makes
    // room: its thread ends it at once and takes this one, so the threads never pass the cap.
    bool admit(int socket) {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) return false;
        if (m_serving.size() + m_waiting.size() >= Listener::kMaxConnections + m_dropped &&
            !dropLongestWaiting()) {
            return false;
        }
        m_waiting.push_back(socket);
        if (m_waiting.size() > m_idle && m_threads.size() < Listener::kMaxConnections) {
            try {
                m_threads.emplace_back([this] { work(); });
            } catch (const std::system_error& failure) {
                Log::warning("server: no thread for a connection: {}", failure.what());
                m_waiting.pop_back();
                return false;
            }
        }
        m_arrived.notify_one();
        return true;
    }

    // Ends every request that is still arriving, lets those in hand finish and joins the threads.
    void stop() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_stopping = true;
                const std::uint64_t one = 1;
                if (::write(m_stop, &one, sizeof one) < 0)
                    Log::warning("server: cannot wake the connections");
            }
            for (const int socket : m_waiting) ::close(socket);
            m_waiting.clear();
            threads.swap(m_threads);
        }
        m_arrived.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

private:
    // The connections in hand are kept in the order they were taken up, so the first still arriving is the
    // one that has waited longest.
    bool dropLongestWaiting() {
        for (Slot& slot : m_serving) {
            if (slot.drop()) {
                ++m_dropped;
                return true;
            }
        }
        return false;
    }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_arrived.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            --m_idle;
            if (m_stopping) return;
            const auto slot = m_serving.emplace(m_serving.end(), m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            m_serve(*slot, m_stop);
            lock.lock();
            // Counted out before the peer can see the end, so that it may connect again at once.
            if (slot->dropped()) --m_dropped;
            ::shutdown(slot->socket, SHUT_RDWR);
            ::close(slot->socket);
            m_serving.erase(slot);
        }
    }

    std::function<void(Slot& slot, int stop)> m_serve;
    int m_stop;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<int> m_waiting;
    std::list<Slot> m_serving;
    std::vector<std::thread> m_threads;
    // Connections in hand that were dropped and whose threads have yet to end them.
    std::size_t m_dropped = 0;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

// Whether the request's body is marked as packed. The library would inflate it without a bound.
bool isEncoded(const httplib::Request& request) {
    for (std::size_t each = 0; each < request.get_header_value_count("Content-Encoding"); ++each) {
        std::string coding = request.get_header_value("Content-Encoding", each);
        std::ranges::transform(coding, coding.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto first = coding.find_first_not_of(" \t");
        const auto last = coding.find_last_not_of(" \t");
        if (first == std::string::npos || coding.substr(first, last - first + 1) != "identity") return true;
    }
    return false;
}

bool hasBody(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") ||
           (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
}

// What no route may do: have its body inflated, or its reply built of many ranges. A request without a body
// is whole once its head has been read.
httplib::Server::HandlerResponse screen(const httplib::Request& request, httplib::Response& response) {
    if (isEncoded(request)) {
        response.status = kUnsupportedEncoding;
        response.set_content("a request's body may not be encoded\n", "text/plain");
    } else if (tServed && tServed->rangesAsked > kMaxRanges) {
        response.status = kRangeNotSatisfiable;
        response.set_content("a request may ask for one range at most\n", "text/plain");
    } else if (!hasBody(request) && !markWhole()) {
        response.status = kBusy;
        response.set_content(kBusyText, "text/plain");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// The library hands each socket that it accepts to its task queue; this one only passes it on, in place.
class InPlace final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// The library's server, with its connections served by `Connections` and read through a `ConnectionStream`.
class Front final : public httplib::Server {
public:
    Front() : m_connections([this](Slot& slot, int stop) { serve(slot, stop); }) {
        new_task_queue = [] { return new InPlace; };
        set_pre_routing_handler(screen);
        // The library refuses a request that it could not read as a bad one, and without a word.
        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            const auto refusal = tServed ? tServed->refusal() : std::nullopt;
            if (response.status == kBadRequest && refusal) {
                response.status = refusal->status;
                response.set_content(refusal->text, "text/plain");
            } else if (response.body.empty()) {
                response.set_content(fmt::format("refused with {}\n", response.status), "text/plain");
            }
        });
    }

    ~Front() override { m_connections.stop(); }

    // The library's backlog of five would turn away players while a burst of connections waits to be taken.
    void widenBacklog() { ::listen(svr_sock_, static_cast<int>(Listener::kMaxConnections)); }

private:
    // Runs on the listening thread, for each accepted socket.
    bool process_and_close_socket(socket_t socket) override {
        if (m_connections.admit(socket)) return true;
        const std::string busy = replyFor(kBusyRefusal);
        ::send(socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return false;
    }

    void serve(Slot& slot, int stop) {
        ConnectionStream stream(slot, stop);
        tServed = &stream;
        bool closedByPeer = false;
        // A reply of many ranges is refused before it is built; the ranges are set aside so that the refusal
        // itself is not cut into them.
        process_request(stream, true, closedByPeer, [&stream](httplib::Request& request) {
            stream.rangesAsked = request.ranges.size();
            if (request.ranges.size() > kMaxRanges) request.ranges.clear();
        });
        tServed = nullptr;
        // The library closes a request line that never ended without a word.
        if (!stream.answered() && !stream.stopped() && (stream.sentAnything() || slot.dropped())) {
            stream.writeAll(replyFor(stream.refusal().value_or(kBadRefusal)));
        }
    }

    Connections m_connections;
};

// The library's default would let a second server share the port without a word.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindPort(Front& http, int wanted) {
    int port = 0;
    if (wanted != 0 && http.bind_to_port(kLoopback, wanted)) {
        port = wanted;
    } else if (wanted == 0) {
        port = std::max(http.bind_to_any_port(kLoopback), 0);
    }
    if (port == 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wanted));
    http.widenBacklog();
    return port;
}

}  // namespace

Listener::Listener(Realm& realm) {
    auto front = std::make_unique<Front>();
    front->set_tcp_nodelay(true);
    front->set_socket_options(reuseAddressOnly);
    m_port = bindPort(*front, realm.options.port);
    m_http = std::move(front);
    addRoutes(realm);

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that comes before the loop runs would be lost.
    while (!m_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    m_http->stop();
    m_thread.join();
    // The handlers in hand may still read this listener's port.
    m_http.reset();
}

std::string Listener::baseUrl() const {
    return fmt::format("http://{}:{}", kLoopback, m_port);
}

void Listener::addRoutes(Realm& realm) {
    m_http->set_mount_point("/update/", realm.options.package + "download");
    m_http->Post("/game/gateway.php", postHandler("application/octet-stream",
                                                  [&realm](const httplib::Request&, std::string_view body) {
                                                      return answerBatch(realm, body);
                                                  }));
    for (const auto& form : realm.services.forms) {
        const auto answer = [this, &realm, path = form.first](const httplib::Request& request,
                                                              std::string_view body) {
            const std::string host = request.get_header_value("Host");
            return answerForm(realm, path, host.empty() ? baseUrl() : "http://" + host, body);
        };
        m_http->Post(form.first, postHandler("application/json", answer));
    }
}

}  // namespace tarvo::server
