// The HTTP side of a realm: its forms, the gateway and the update files, on a loopback port.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "server/http/Connections.h"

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
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return m_port; }
    std::string baseUrl() const;

    // Reads the connection's one request and answers it. The listener calls it on each connection's thread;
    // a test or a fuzzer may call it on a connection of its own.
    void serve(Connection& connection);

private:
    void accept();

    Realm& m_realm;
    const std::string m_files;
    int m_socket = -1;
    int m_port = 0;
    // Wakes the accepting thread to stop; the connections have their own.
    int m_stop = -1;
    Connections m_connections;
    std::thread m_thread;
};

}  // namespace tarvo::server
