#include "server/http/Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "server/core/Realm.h"
#include "server/http/Gateway.h"
#include "server/http/Request.h"

namespace tarvo::server {
namespace {

static_assert(kMaxBodyBytes + kMaxHeadBytes <= kMaxRequestBytes,
              "a connection must be able to send the largest body a route takes");

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kGateway = "/game/gateway.php";
constexpr std::string_view kFiles = "/update/";
// How long the accepting thread rests when the process has no descriptor or memory for one more connection.
constexpr auto kRestWhenFull = std::chrono::milliseconds(10);

// Writing to the log takes memory too; a failure that comes of lacking it must not become another.
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        Log::warning(format, std::forward<Args>(args)...);
    } catch (...) {
    }
}

std::string head(int status, std::string_view reason, std::string_view type, std::uint64_t length,
                 std::string_view more = {}) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}\r\n", status,
        reason, type, length, more);
}

Reply answer(std::string_view type, std::string body) {
    return {.head = head(200, "OK", type, body.size()), .body = std::move(body)};
}

std::string_view typeOf(std::string_view path) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".json", "application/json"}, {".plist", "application/xml"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".ogg", "audio/ogg"},         {".wav", "audio/wav"},
        {".txt", "text/plain"},
    };
    for (const auto& [ending, type] : kTypes) {
        if (path.ends_with(ending)) return type;
    }
    return "application/octet-stream";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The file that a path under the update folder names, relative to it; nothing for a path that leaves the
// folder, names a folder or cannot be decoded.
std::optional<std::string> fileOf(std::string_view path) {
    std::string file;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] != '%') {
            file += path[at];
            continue;
        }
        const int high = at + 2 < path.size() ? hexDigit(path[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(path[at + 2]);
        if (low < 0) return std::nullopt;
        file += static_cast<char>(high * 16 + low);
        at += 2;
    }
    if (file.find('\0') != std::string::npos) return std::nullopt;
    for (const std::string& part : splitText(file, "/")) {
        if (part.empty() || part == "." || part == "..") return std::nullopt;
    }
    return file;
}

struct Span {
    std::uint64_t first, last;
};

bool readNumber(std::string_view text, std::uint64_t& number) {
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failed == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The bytes that one range of a file of `size` asks for; nothing when it asks for none of them, or cannot be
// read. Several ranges were refused with the head.
std::optional<Span> spanOf(std::string_view range, std::uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (!range.starts_with(kUnit)) return std::nullopt;
    range.remove_prefix(kUnit.size());
    const auto dash = range.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::uint64_t first = 0, last = size - 1;
    if (dash == 0) {
        std::uint64_t suffix = 0;
        if (!readNumber(range.substr(1), suffix) || suffix == 0 || size == 0) return std::nullopt;
        first = size - std::min(suffix, size);
    } else {
        if (!readNumber(range.substr(0, dash), first)) return std::nullopt;
        if (dash + 1 < range.size() && !readNumber(range.substr(dash + 1), last)) return std::nullopt;
        last = std::min(last, size - 1);
    }
    if (first >= size || first > last) return std::nullopt;
    return Span{first, last};
}

// The whole file, or the one range asked for, to be sent a piece at a time.
Reply fileReply(const std::string& folder, const Request& request) {
    const bool headOnly = request.method == Method::Head;
    const auto file = fileOf(std::string_view(request.path).substr(kFiles.size()));
    OpenFile opened(file ? ::open((folder + "/" + *file).c_str(), O_RDONLY | O_CLOEXEC) : -1);
    struct stat status {};
    if (opened.descriptor() < 0 || ::fstat(opened.descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Reply::refusal(kNotFoundRefusal, headOnly);
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    Span span{0, size - 1};
    Reply reply;
    if (request.range) {
        const auto asked = spanOf(*request.range, size);
        if (!asked) {
            constexpr std::string_view kOutside = "a range must lie within the file\n";
            reply.head = head(416, "Range Not Satisfiable", "text/plain", kOutside.size(),
                              fmt::format("Content-Range: bytes */{}\r\n", size));
            if (!headOnly) reply.body = kOutside;
            return reply;
        }
        span = *asked;
        reply.head = head(206, "Partial Content", typeOf(*file), span.last - span.first + 1,
                          fmt::format("Content-Range: bytes {}-{}/{}\r\n", span.first, span.last, size));
    } else {
        reply.head = head(200, "OK", typeOf(*file), size, "Accept-Ranges: bytes\r\n");
    }
    if (headOnly || size == 0) return reply;
    reply.file = std::move(opened);
    reply.from = span.first;
    reply.count = span.last - span.first + 1;
    return reply;
}

int listenOnLoopback(int wanted, int& port) {
    // Not blocking, so that waiting is left to poll and stopping can always wake it.
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0)
        throw std::runtime_error(fmt::format("cannot make a socket: {}", std::strerror(errno)));
    // Lets a restarted server have its port again at once; a second server still cannot share it.
    const int on = 1;
    ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(wanted));
    ::inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t length = sizeof address;
    // A burst of connections waits in the backlog to be taken, rather than be turned away by the kernel.
    if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, static_cast<int>(kMaxConnections)) != 0 ||
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const int failure = errno;
        ::close(listening);
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", kLoopback, wanted, std::strerror(failure)));
    }
    port = ntohs(address.sin_port);
    return listening;
}

}  // namespace

Listener::Listener(Realm& realm)
    : m_realm(realm),
      m_files(realm.options.package + "download"),
      m_socket(listenOnLoopback(realm.options.port, m_port)),
      m_connections(
          m_port, Connections::roomForDescriptors(),
          [this](Method method, std::string_view path) { return routeOf(method, path); },
          [this](Request request, Connections::Respond respond) {
              serve(std::move(request), std::move(respond));
          }),
      m_work(realm) {
    m_stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stop < 0) {
        ::close(m_socket);
        throw std::runtime_error(fmt::format("cannot make an event: {}", std::strerror(errno)));
    }
    m_thread = std::thread([this] { accept(); });
}

Listener::~Listener() {
    const std::uint64_t one = 1;
    if (::write(m_stop, &one, sizeof one) < 0) warn("server: cannot wake the listener");
    m_thread.join();
    ::close(m_socket);
    ::close(m_stop);
    // What waits for its work is answered, on the connections' threads, before they end.
    m_work.stop();
    m_connections.stop();
}

std::string Listener::baseUrl() const {
    return fmt::format("http://{}:{}", kLoopback, m_port);
}

void Listener::accept() {
    pollfd watched[] = {{m_socket, POLLIN, 0}, {m_stop, POLLIN, 0}};
    bool full = false;
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return warn("server: cannot wait for connections: {}", std::strerror(errno));
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & POLLIN) == 0) continue;
        const int socket = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors or memory, the same connection would wake the loop again at once; any other
            // failure (a peer that gave up before it was taken, say) leaves nothing to take.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Once for each run of them, since a crowd would have it said for every newcomer.
                if (!std::exchange(full, true))
                    warn("server: cannot take a connection: {}", std::strerror(errno));
                std::this_thread::sleep_for(kRestWhenFull);
            }
            continue;
        }
        full = false;
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_connections.admit(socket);
    }
}

// The one place that says which route a request takes, both for which body is kept and for who answers it.
Route Listener::routeOf(Method method, std::string_view path) const {
    // Routes match the path exactly.
    if (method == Method::Post && path == kGateway) return Route::Gateway;
    if (method == Method::Post && m_realm.services.forms.contains(std::string(path))) return Route::Form;
    if ((method == Method::Get || method == Method::Head) && path.starts_with(kFiles)) return Route::File;
    return Route::None;
}

void Listener::serve(Request request, Connections::Respond respond) {
    const bool headOnly = request.method == Method::Head;
    switch (request.route) {
        case Route::Gateway:
        case Route::Form: {
            const bool batch = request.route == Route::Gateway;
            Job job{.kind = batch ? Job::Kind::Batch : Job::Kind::Form,
                    .path = batch ? std::string() : std::move(request.path),
                    .baseUrl = baseUrl(),
                    .body = std::move(request.body)};
            return m_work.submit(std::move(job), [respond = std::move(respond)](Answer answer) {
                if (answer.status == 200) return respond(server::answer(answer.type, std::move(answer.body)));
                respond(Reply::refusal(answer.status == 503 ? kBusyRefusal : kFailedRefusal, false));
            });
        }
        case Route::File: return respond(fileReply(m_files, request));
        case Route::None: return respond(Reply::refusal(kNotFoundRefusal, headOnly));
    }
}

}  // namespace tarvo::server
