#include "server/http/Connections.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <exception>
#include <list>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace tarvo::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// The malloc arenas that the process may spread over. Without a bound each thread may get one of its own, of
// 64 MiB of address space; the calls take their turns of the world one at a time anyway.
constexpr int kMallocArenas = 4;

// Writing to the log takes memory too; a failure that comes of lacking it must not become another.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        Log::warning(format, std::forward<Args>(args)...);
    } catch (...) {
    }
}

// For a newcomer that no place could be made for: said without waiting, as much as the socket takes.
void answerBusyAndClose(int socket) {
    const std::string_view busy = kBusyRefusal.reply();
    ::send(socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

}  // namespace

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

OpenFile::~OpenFile() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

class Session;

struct Connections::Parts {
    Parts(int port, std::size_t room, RouteOf routeOf, Serve serve)
        : port(port), room(room), routeOf(std::move(routeOf)), serve(std::move(serve)) {}

    const int port;
    const std::size_t room;
    const RouteOf routeOf;
    const Serve serve;
    asio::io_context context{static_cast<int>(kConnectionThreads)};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
    std::vector<std::thread> threads;

    std::mutex mutex;
    // The places held, in the order they were taken, so that the first unfinished one has held its place
    // longest. A session leaves its place when it ends, or when it is dropped to make room.
    std::list<std::shared_ptr<Session>> places;
    bool stopping = false;
};

// One connection: its request read as it arrives, against its deadline, then its reply sent a piece at a
// time. Everything it does runs on its own strand; what the room reads of it is under the parts' lock.
class Session final : public std::enable_shared_from_this<Session> {
public:
    Session(Connections::Parts& parts, int socket)
        : m_parts(parts),
          m_stream(asio::make_strand(parts.context)),
          m_deadline(m_stream.get_executor()),
          m_reader(parts.routeOf, parts.port),
          m_opened(SteadyClock::now()) {
        m_stream.socket().assign(asio::ip::tcp::v4(), socket);
    }

    SteadyClock::time_point opened() const { return m_opened; }
    // Under the parts' lock, as are the two below.
    bool whole() const { return m_whole; }
    std::list<std::shared_ptr<Session>>::iterator place;
    bool placed = false;
    bool dropped = false;

    void start() {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] {
            self->awaitDeadline();
            self->read();
        });
    }

    // Its place was taken for another; it stops reading and is answered as busy.
    void drop() {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] {
            self->m_interrupted = true;
            self->m_stream.cancel();
        });
    }

    // The server stops: a request still arriving is closed without a word.
    void stop() {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] {
            if (self->m_served) return;
            self->m_interrupted = true;
            self->m_stream.cancel();
        });
    }

private:
    using Then = void (*)(Session&);

    void awaitDeadline() {
        m_deadline.expires_at(m_opened + kRequestDeadline);
        m_deadline.async_wait([self = shared_from_this()](error_code ec) {
            if (ec) return;
            self->m_late = true;
            self->m_stream.cancel();
        });
    }

    void read() {
        error_code ignored;
        const std::span<char> space = m_reader.space(m_stream.socket().available(ignored));
        m_stream.async_read_some(
            asio::buffer(space.data(), space.size()),
            [self = shared_from_this()](error_code ec, std::size_t count) { self->onRead(ec, count); });
    }

    void onRead(error_code ec, std::size_t count) {
        if (ec || m_interrupted || m_late) return notRead();
        switch (m_reader.received(count)) {
            case RequestReader::Step::More: return read();
            case RequestReader::Step::Continue: return send(kContinue, [](Session& self) { self.read(); });
            case RequestReader::Step::Whole: return onWhole();
            case RequestReader::Step::Refused:
                return refuse(m_reader.refusal(), [](Session& self) { self.drain(); });
        }
    }

    // The read ended before the request was whole: dropped, stopped, late, or the peer stopped sending.
    void notRead() {
        if (m_interrupted && isDropped()) return refuse(kBusyRefusal, nullptr);
        // A connection that sent nothing is closed without a word, as is every one when the server stops.
        if (m_interrupted || !m_reader.heard()) return finish();
        refuse(m_late ? kLateRefusal : kBadRefusal, nullptr);
    }

    bool isDropped() {
        const std::lock_guard lock(m_parts.mutex);
        return dropped;
    }

    void onWhole() {
        {
            const std::lock_guard lock(m_parts.mutex);
            if (!dropped) m_whole = true;
        }
        if (!m_whole) return refuse(kBusyRefusal, nullptr);
        m_deadline.cancel();
        m_served = true;
        const bool headOnly = m_reader.method() == Method::Head;
        auto answered = std::make_shared<std::atomic<bool>>(false);
        const auto respond = [self = shared_from_this(), answered](Reply reply) {
            if (answered->exchange(true)) return;
            asio::post(self->m_stream.get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->answer(std::move(reply)); });
        };
        try {
            m_parts.serve(m_reader.take(), respond);
        } catch (const std::exception& failure) {
            warn("server: a request failed: {}", failure.what());
            respond(Reply::refusal(kFailedRefusal, headOnly));
        } catch (...) {
            warn("server: a request failed");
            respond(Reply::refusal(kFailedRefusal, headOnly));
        }
    }

    void answer(Reply reply) {
        m_reply = std::move(reply);
        m_part = 0;
        m_at = 0;
        sendReply();
    }

    // The reply's next piece: its fixed words, its head and its body, then the file's next bytes.
    void sendReply() {
        for (; m_part < 3; ++m_part, m_at = 0) {
            const std::string_view text = m_part == 0   ? m_reply.fixed
                                          : m_part == 1 ? std::string_view(m_reply.head)
                                                        : std::string_view(m_reply.body);
            if (m_at < text.size()) {
                const std::string_view piece = text.substr(m_at, kReplyPiece);
                m_at += piece.size();
                return send(piece, [](Session& self) { self.sendReply(); });
            }
        }
        if (m_reply.count == 0) return finish();
        if (m_piece.empty()) {
            m_piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kReplyPiece, m_reply.count)));
        }
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(m_piece.size(), m_reply.count));
        const ssize_t got =
            ::pread(m_reply.file.descriptor(), m_piece.data(), wanted, static_cast<off_t>(m_reply.from));
        if (got <= 0) return finish();
        m_reply.from += static_cast<std::uint64_t>(got);
        m_reply.count -= static_cast<std::uint64_t>(got);
        send(std::string_view(m_piece.data(), static_cast<std::size_t>(got)),
             [](Session& self) { self.sendReply(); });
    }

    // The head alone to a HEAD request, once its first line has shown it to be one.
    void refuse(const HttpRefusal& refusal, Then then) {
        m_deadline.cancel();
        send(m_reader.method() == Method::Head ? refusal.head() : refusal.reply(), then);
    }

    // Lets go of what the peer still sends of a refused request, until it stops, as much again as a request
    // may send, or the deadline: closing with bytes unread would reset the connection, and the peer would
    // lose the refusal.
    void drain() {
        error_code ignored;
        m_stream.socket().shutdown(asio::socket_base::shutdown_send, ignored);
        if (m_late || m_interrupted) return finish();
        m_piece.resize(kReadPiece);
        awaitDeadline();
        drainMore();
    }

    void drainMore() {
        const std::size_t wanted = std::min(m_piece.size(), kMaxRequestBytes - m_drained);
        m_stream.async_read_some(asio::buffer(m_piece.data(), wanted), [self = shared_from_this()](
                                                                           error_code ec, std::size_t count) {
            self->m_drained += count;
            if (ec || self->m_late || self->m_interrupted || self->m_drained == kMaxRequestBytes) {
                return self->finish();
            }
            self->drainMore();
        });
    }

    // Sends `bytes`, which must outlive the write, within the time for a piece; then `then`, or the end.
    void send(std::string_view bytes, Then then) {
        m_stream.expires_after(kPieceDeadline);
        asio::async_write(m_stream, asio::buffer(bytes.data(), bytes.size()),
                          [self = shared_from_this(), then](error_code ec, std::size_t) {
                              self->m_stream.expires_never();
                              if (ec || !then) return self->finish();
                              then(*self);
                          });
    }

    // Leaves its place and closes; the session itself goes with the last of its handlers.
    void finish() {
        m_deadline.cancel();
        error_code ignored;
        m_stream.socket().shutdown(asio::socket_base::shutdown_both, ignored);
        m_stream.close();
        const std::lock_guard lock(m_parts.mutex);
        if (std::exchange(placed, false)) m_parts.places.erase(place);
    }

    Connections::Parts& m_parts;
    beast::tcp_stream m_stream;
    asio::steady_timer m_deadline;
    RequestReader m_reader;
    const SteadyClock::time_point m_opened;
    bool m_whole = false;
    bool m_served = false;
    bool m_late = false;
    bool m_interrupted = false;
    Reply m_reply;
    int m_part = 0;
    std::size_t m_at = 0;
    std::vector<char> m_piece;
    std::size_t m_drained = 0;
};

Connections::Connections(int port, std::size_t room, RouteOf routeOf, Serve serve)
    : m_parts(std::make_unique<Parts>(port, room, std::move(routeOf), std::move(serve))) {
    // For the whole process, before the connections' threads ask for arenas.
    mallopt(M_ARENA_MAX, kMallocArenas);
    for (std::size_t each = 0; each < kConnectionThreads; ++each) {
        m_parts->threads.emplace_back([this] {
            for (;;) {
                try {
                    m_parts->context.run();
                    return;
                } catch (const std::exception& failure) {
                    warn("server: a connection failed: {}", failure.what());
                } catch (...) {
                    warn("server: a connection failed");
                }
            }
        });
    }
}

Connections::~Connections() {
    stop();
}

std::size_t Connections::roomForDescriptors() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return kMaxConnections;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY) return kMaxConnections;
    const std::size_t descriptors = static_cast<std::size_t>(limit.rlim_cur);
    // Each connection may hold its socket and a file.
    const std::size_t room = descriptors > kSpareDescriptors ? (descriptors - kSpareDescriptors) / 2 : 1;
    return std::clamp<std::size_t>(room, 1, kMaxConnections);
}

void Connections::admit(int socket) noexcept {
    Parts& parts = *m_parts;
    std::shared_ptr<Session> dropped;
    std::shared_ptr<Session> session;
    try {
        const std::lock_guard lock(parts.mutex);
        if (parts.stopping) return answerBusyAndClose(socket);
        if (parts.places.size() >= parts.room) {
            const auto youngest = SteadyClock::now() - kYoungestDropped;
            for (auto place = parts.places.begin(); place != parts.places.end(); ++place) {
                Session& held = **place;
                if (held.whole()) continue;
                // Every one after it has held its place for less time.
                if (held.opened() > youngest) break;
                held.placed = false;
                held.dropped = true;
                dropped = std::move(*place);
                parts.places.erase(place);
                break;
            }
            if (!dropped) return answerBusyAndClose(socket);
        }
        // From here on the session owns the socket.
        session = std::make_shared<Session>(parts, socket);
        session->place = parts.places.insert(parts.places.end(), session);
        session->placed = true;
    } catch (const std::exception& failure) {
        warn("server: cannot take a connection: {}", failure.what());
        if (!session) answerBusyAndClose(socket);
        return;
    }
    if (dropped) dropped->drop();
    session->start();
}

void Connections::stop() {
    Parts& parts = *m_parts;
    std::vector<std::shared_ptr<Session>> held;
    {
        const std::lock_guard lock(parts.mutex);
        parts.stopping = true;
        held.assign(parts.places.begin(), parts.places.end());
    }
    for (const auto& session : held) session->stop();
    held.clear();
    parts.keepRunning.reset();
    for (std::thread& thread : parts.threads) {
        if (thread.joinable()) thread.join();
    }
    const std::lock_guard lock(parts.mutex);
    for (const auto& session : parts.places) session->placed = false;
    parts.places.clear();
}

}  // namespace tarvo::server
