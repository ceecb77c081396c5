// The HTTP side of a realm: its forms, the gateway and the update files, on a loopback port.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tarvo::server {

struct Realm;

class Listener {
public:
    // A request's body, on the routes that take one. The connection's own bounds are in `Connections`.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    // Throws std::runtime_error when the port cannot be had.
    explicit Listener(Realm& realm);
    // Drops the connections whose requests are still arriving and finishes those in hand.
    ~Listener();

    int port() const { return m_port; }
    std::string baseUrl() const;

private:
    void addRoutes(Realm& realm);

    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace tarvo::server
