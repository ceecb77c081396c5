#include "server/http/Connections.h"

#include <fmt/core.h>
#include <malloc.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "base/Log.h"

namespace tarvo::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kReadChunk = 16 << 10;
// Each piece of a reply must leave within this time, or the peer is taken to have gone.
constexpr std::chrono::seconds kWriteTimeout{5};
// A connection's thread takes this much stack, in place of the 8 MiB of address space that a thread reserves
// by default. The most that serving took, over every test and the worst heads, forms and JSON nesting that
// the bounds let in, was 64 KiB; the rest is room for the sanitizers' frames.
constexpr std::size_t kThreadStack = 512 << 10;
// The malloc arenas that the process may spread over. Without a bound each thread may get one of its own, of
// 64 MiB of address space; the calls take their turns of the world one at a time anyway.
constexpr int kMallocArenas = 4;

std::string wholeReply(const HttpRefusal& refusal) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
        "\r\n{}",
        refusal.status, refusal.reason, std::strlen(refusal.text), refusal.text);
}

// Every refusal that a connection may be answered with, made before any is needed, so that refusing takes no
// memory.
const std::pair<const HttpRefusal*, std::string> kReplies[] = {
    {&kBusyRefusal, wholeReply(kBusyRefusal)},         {&kLateRefusal, wholeReply(kLateRefusal)},
    {&kHeadRefusal, wholeReply(kHeadRefusal)},         {&kBadRefusal, wholeReply(kBadRefusal)},
    {&kNotFoundRefusal, wholeReply(kNotFoundRefusal)}, {&kTargetRefusal, wholeReply(kTargetRefusal)},
    {&kEncodedRefusal, wholeReply(kEncodedRefusal)},   {&kRangesRefusal, wholeReply(kRangesRefusal)},
    {&kFailedRefusal, wholeReply(kFailedRefusal)},
};

std::string_view replyFor(const HttpRefusal& refusal) {
    for (const auto& [known, reply] : kReplies) {
        if (known->status == refusal.status && std::strcmp(known->text, refusal.text) == 0) return reply;
    }
    return replyFor(kFailedRefusal);
}

// Writing to the log takes memory too; a failure that comes of lacking it must not become another.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        Log::warning(format, std::forward<Args>(args)...);
    } catch (...) {
    }
}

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

}  // namespace

Connection::Connection(int socket, int stop)
    : m_socket(socket), m_stop(stop), m_deadline(SteadyClock::now() + Connections::kRequestDeadline) {}

bool Connection::markWhole() {
    State arriving = State::Arriving;
    return m_state.compare_exchange_strong(arriving, State::Whole) || arriving == State::Whole;
}

bool Connection::drop() {
    State arriving = State::Arriving;
    if (!m_state.compare_exchange_strong(arriving, State::Dropped)) return false;
    ::shutdown(m_socket, SHUT_RD);
    return true;
}

bool Connection::silent() const {
    char byte = 0;
    return !m_heard && ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

bool Connection::readable() const {
    return m_next < m_buffer.size() || waitForRequest();
}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (m_next == m_buffer.size()) {
        const ssize_t received = refill();
        if (received <= 0) return received;
    }
    const std::size_t count = std::min(size, m_buffer.size() - m_next);
    std::memcpy(bytes, m_buffer.data() + m_next, count);
    m_next += count;
    return static_cast<ssize_t>(count);
}

bool Connection::writable() const {
    return waitFor(m_socket, POLLOUT, SteadyClock::now() + kWriteTimeout);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    const auto until = SteadyClock::now() + kWriteTimeout;
    while (waitFor(m_socket, POLLOUT, until)) {
        const ssize_t sent = ::send(m_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) m_written = true;
        if (sent >= 0) return sent;
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    }
    return -1;
}

void Connection::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = write(bytes.data(), bytes.size());
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void Connection::writeInterim(std::string_view bytes) {
    const bool written = m_written;
    writeAll(bytes);
    m_written = written;
}

void Connection::refuse(const HttpRefusal& refusal, bool headOnly) {
    const std::string_view reply = replyFor(refusal);
    writeAll(headOnly ? reply.substr(0, reply.find("\r\n\r\n") + 4) : reply);
}

void Connection::discardRest() {
    ::shutdown(m_socket, SHUT_WR);
    while (refill() > 0) {
    }
}

std::optional<HttpRefusal> Connection::refusal() const {
    if (dropped()) return kBusyRefusal;
    if (m_late) return kLateRefusal;
    return std::nullopt;
}

void Connection::answerIfUnanswered() {
    if (!m_written && !m_stopped && (m_received > 0 || dropped())) refuse(refusal().value_or(kBadRefusal));
}

bool Connection::waitForRequest() const {
    if (waitFor(m_socket, POLLIN, m_deadline, m_stop)) return true;
    m_late = SteadyClock::now() >= m_deadline;
    m_stopped = !m_late;
    return false;
}

ssize_t Connection::refill() {
    m_buffer.resize(std::min(kReadChunk, Connections::kMaxRequestBytes - m_received));
    m_next = 0;
    while (!m_buffer.empty() && waitForRequest()) {
        const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT);
        if (received >= 0) {
            m_buffer.resize(static_cast<std::size_t>(received));
            m_received += m_buffer.size();
            if (received > 0) m_heard = true;
            return received;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
    }
    m_buffer.clear();
    return -1;
}

Connections::Connections(Serve serve)
    : m_serve(std::move(serve)), m_stop(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_stop < 0) throw std::runtime_error(fmt::format("cannot make an event: {}", std::strerror(errno)));
    // For the whole process, before the connections' threads ask for arenas.
    mallopt(M_ARENA_MAX, kMallocArenas);
    m_threads.reserve(kMaxConnections);
}

Connections::~Connections() {
    stop();
    ::close(m_stop);
}

void Connections::admit(int socket) noexcept {
    try {
        if (take(socket)) return;
    } catch (const std::exception& failure) {
        warn("server: cannot take a connection: {}", failure.what());
    }
    const std::string_view busy = replyFor(kBusyRefusal);
    ::send(socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void Connections::stop() {
    std::vector<pthread_t> threads;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_stopping = true;
            const std::uint64_t one = 1;
            if (::write(m_stop, &one, sizeof one) < 0) warn("server: cannot wake the connections");
        }
        for (const int socket : m_waiting) ::close(socket);
        m_waiting.clear();
        threads.swap(m_threads);
    }
    m_arrived.notify_all();
    for (const pthread_t thread : threads) pthread_join(thread, nullptr);
}

// False when no room can be made or once stopped, when the socket stays the caller's.
bool Connections::take(int socket) {
    const std::lock_guard lock(m_mutex);
    if (m_stopping) return false;
    if (m_serving.size() + m_waiting.size() >= kMaxConnections + m_dropped && !dropLongestWaiting()) {
        return false;
    }
    m_waiting.push_back(socket);
    // Each dropped connection's thread takes one of those waiting once it has ended it.
    if (m_waiting.size() > m_idle + m_dropped && m_threads.size() < kMaxConnections && !startThread() &&
        !dropLongestWaiting()) {
        m_waiting.pop_back();
        return false;
    }
    m_arrived.notify_one();
    return true;
}

bool Connections::startThread() {
    pthread_attr_t attributes;
    if (const int failed = pthread_attr_init(&attributes); failed != 0) {
        warn("server: no thread for a connection: {}", std::strerror(failed));
        return false;
    }
    pthread_attr_setstacksize(&attributes, kThreadStack);
    pthread_t thread{};
    const int failed = pthread_create(&thread, &attributes, run, this);
    pthread_attr_destroy(&attributes);
    if (failed != 0) {
        // Once for each count of threads, since a crowd would have it said for every newcomer.
        if (std::exchange(m_threadsWhenRefused, m_threads.size()) != m_threads.size())
            warn("server: no thread for a connection beside {}: {}", m_threads.size(), std::strerror(failed));
        return false;
    }
    m_threads.push_back(thread);  // within the room reserved for every thread
    return true;
}

bool Connections::dropLongestWaiting() {
    // One that has sent nothing goes first, so that a crowd of silent peers that reopen what is dropped, and
    // come faster than the threads, never makes a player's request, already sent, make room for them.
    for (const bool silentOnly : {true, false}) {
        for (Connection& connection : m_serving) {
            if ((!silentOnly || connection.silent()) && connection.drop()) {
                ++m_dropped;
                return true;
            }
        }
    }
    return false;
}

void* Connections::run(void* connections) {
    static_cast<Connections*>(connections)->work();
    return nullptr;
}

void Connections::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_arrived.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        --m_idle;
        if (m_stopping) return;
        const int socket = m_waiting.front();
        m_waiting.pop_front();
        std::list<Connection>::iterator connection;
        try {
            connection = m_serving.emplace(m_serving.end(), socket, m_stop);
        } catch (const std::bad_alloc&) {
            warn("server: no memory to serve a connection");
            ::close(socket);
            continue;
        }
        lock.unlock();
        serve(*connection);
        lock.lock();
        // Counted out before the peer can see the end, so that it may connect again at once.
        if (connection->dropped()) --m_dropped;
        ::shutdown(connection->socket(), SHUT_RDWR);
        ::close(connection->socket());
        m_serving.erase(connection);
    }
}

// Whatever fails while serving one connection fails its request alone: a 500 if nothing was sent yet, else
// the connection is closed.
void Connections::serve(Connection& connection) noexcept {
    try {
        m_serve(connection);
        connection.answerIfUnanswered();
        return;
    } catch (const std::exception& failure) {
        warn("server: a connection failed: {}", failure.what());
    } catch (...) {
        warn("server: a connection failed");
    }
    if (!connection.answered()) connection.refuse(kFailedRefusal);
}

}  // namespace tarvo::server
