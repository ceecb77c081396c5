// The HTTP side of a realm: its forms, the gateway and the update files, on a loopback port.
#pragma once

#include <chrono>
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
    // A request must arrive whole this soon after its connection opens, or the connection is dropped. The
    // game's largest request crosses loopback in milliseconds.
    static constexpr std::chrono::seconds kRequestDeadline{5};
    // A request's head, from its first line to the blank line that ends it, in bytes and in lines (the blank
    // one not counted). The game's heads take a few hundred bytes and a handful of lines; a path may take 8
    // KiB.
    static constexpr std::size_t kMaxHeadBytes = 32 << 10;
    static constexpr std::size_t kMaxHeadLines = 64;
    // A request's body, and what the request may send in all, on every path.
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr std::size_t kMaxRequestBytes = kMaxBodyBytes + (64 << 10);
    // Connections served at once, each on a thread of its own. One more drops the connection that has waited
    // longest without a whole request, and is refused as busy only when every connection has sent one. The
    // game keeps a few open.
    static constexpr std::size_t kMaxConnections = 128;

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
