#include "server/http/Listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "base/Log.h"
#include "server/core/Realm.h"
#include "server/http/Connections.h"
#include "server/http/Gateway.h"

namespace tarvo::server {
namespace {

static_assert(Listener::kMaxBodyBytes + Connections::kMaxHeadBytes <= Connections::kMaxRequestBytes,
              "a connection must be able to send the largest body a route takes");

constexpr const char* kLoopback = "127.0.0.1";
// The game never asks for part of a file; a reply of several ranges would be built whole in memory first.
constexpr std::size_t kMaxRanges = 1;
constexpr int kBadRequest = 400;
constexpr int kInternalError = 500;
constexpr HttpRefusal kEncodedRefusal{415, "Unsupported Media Type", "a request's body may not be encoded\n"};

using Answer = std::function<std::string(const httplib::Request&, std::string_view body)>;

void refuse(httplib::Response& response, const HttpRefusal& refusal) {
    response.status = refusal.status;
    response.set_content(refusal.text, "text/plain");
}

// A connection read through the library: the connection's own stream, and the ranges its request asked for.
class LibraryStream final : public httplib::Stream {
public:
    explicit LibraryStream(Connection& connection) : m_connection(connection) {}

    Connection& connection() { return m_connection; }

    // How many ranges the request asked for, before they were set aside.
    std::size_t rangesAsked = 0;

    bool is_readable() const override { return m_connection.readable(); }
    bool is_writable() const override { return m_connection.writable(); }
    ssize_t read(char* bytes, std::size_t size) override { return m_connection.read(bytes, size); }
    ssize_t write(const char* bytes, std::size_t size) override { return m_connection.write(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return m_connection.socket(); }

private:
    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(m_connection.socket(), reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            return;
        }
        ip = text;
        port = ntohs(address.sin_port);
    }

    Connection& m_connection;
};

// The connection that this thread serves, for the handlers to tell a late, dropped or oversized request from
// a bad one, and to mark a request whole.
thread_local LibraryStream* tServed = nullptr;

// Names the stream this thread serves for as long as it lives, also when serving it fails.
struct ServedHere {
    explicit ServedHere(LibraryStream& stream) { tServed = &stream; }
    ~ServedHere() { tServed = nullptr; }
    ServedHere(const ServedHere&) = delete;
    ServedHere& operator=(const ServedHere&) = delete;
};

// Marks the request of this thread's connection whole, or answers it as busy if the connection was dropped
// first; false then.
bool markWhole(httplib::Response& response) {
    if (!tServed || tServed->connection().markWhole()) return true;
    refuse(response, kBusyRefusal);
    return false;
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
        if (!markWhole(response)) return;
        try {
            response.set_content(answer(request, body), contentType);
        } catch (const std::exception& failure) {
            Log::error("server: a request failed: {}", failure.what());
            response.status = kInternalError;
        }
    };
}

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
        refuse(response, kEncodedRefusal);
    } else if (tServed && tServed->rangesAsked > kMaxRanges) {
        refuse(response, kRangesRefusal);
    } else if (hasBody(request) || markWhole(response)) {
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

// The library's server, with its connections held by `Connections` and read through a `LibraryStream`.
class Front final : public httplib::Server {
public:
    Front() : m_connections([this](Connection& connection) { serve(connection); }) {
        new_task_queue = [] { return new InPlace; };
        set_pre_routing_handler(screen);
        // The library refuses a request that it could not read as a bad one, and without a word.
        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            try {
                const auto refusal = tServed ? tServed->connection().refusal() : std::nullopt;
                if (response.status == kBadRequest && refusal) {
                    refuse(response, *refusal);
                } else if (response.body.empty()) {
                    response.set_content(fmt::format("refused with {}\n", response.status), "text/plain");
                }
            } catch (const std::bad_alloc&) {
                // Without the memory for its words, the refusal goes out with its status alone.
                response.body.clear();
            }
        });
        // A handler that throws fails its request alone, and tells the peer nothing of why.
        set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = kInternalError;
        });
    }

    ~Front() override { m_connections.stop(); }

    // The library's backlog of five would turn away players while a burst of connections waits to be taken.
    void widenBacklog() { ::listen(svr_sock_, static_cast<int>(Connections::kMaxConnections)); }

private:
    // Runs on the listening thread, for each accepted socket.
    bool process_and_close_socket(socket_t socket) override {
        m_connections.admit(socket);
        return true;
    }

    void serve(Connection& connection) {
        LibraryStream stream(connection);
        const ServedHere served(stream);
        bool closedByPeer = false;
        // A reply of many ranges is refused before it is built; the ranges are set aside so that the refusal
        // itself is not cut into them.
        process_request(stream, true, closedByPeer, [&stream](httplib::Request& request) {
            stream.rangesAsked = request.ranges.size();
            if (request.ranges.size() > kMaxRanges) request.ranges.clear();
        });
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
