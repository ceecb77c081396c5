// The HTTP side of a realm: its forms, the gateway and the update files, on a loopback port.
#pragma once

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
    // Throws std::runtime_error when the port cannot be had.
    explicit Listener(Realm& realm);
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
