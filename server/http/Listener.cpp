#include "server/http/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "base/Log.h"
#include "server/core/Realm.h"
#include "server/http/Gateway.h"

namespace tarvo::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 4;
constexpr std::size_t kMaxRequestSize = 1 << 20;
constexpr int kBadRequest = 400;
constexpr int kInternalError = 500;

using Answer = std::function<std::string(const httplib::Request&, std::string_view body)>;

// Reads the body itself, because the library would parse any post as a form and cut it off at 8 KiB.
httplib::Server::HandlerWithContentReader postHandler(const char* contentType, Answer answer) {
    return [contentType, answer = std::move(answer)](const httplib::Request& request,
                                                     httplib::Response& response,
                                                     const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kMaxRequestSize;
        };
        if (request.is_multipart_form_data() || !read(append)) {
            response.status = kBadRequest;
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

// The library's default would let a second server share the port without a word.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int bindPort(httplib::Server& http, int wanted) {
    if (wanted != 0 && http.bind_to_port(kLoopback, wanted)) return wanted;
    if (const int port = wanted == 0 ? http.bind_to_any_port(kLoopback) : 0; port > 0) return port;
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wanted));
}

}  // namespace

Listener::Listener(Realm& realm) : m_http(std::make_unique<httplib::Server>()) {
    m_http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    m_http->set_tcp_nodelay(true);
    m_http->set_socket_options(reuseAddressOnly);
    // An idle connection would hold a thread, and with it the shutdown, for seconds.
    m_http->set_keep_alive_max_count(1);
    addRoutes(realm);

    m_port = bindPort(*m_http, realm.options.port);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that comes before the loop runs would be lost.
    while (!m_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    m_http->stop();
    m_thread.join();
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
