// The HTTP side of a realm: its forms, the gateway and the update files, on a loopback port.
#pragma once

#include <cstddef>
#include <string>
#include <thread>

#include "server/http/Connections.h"
#include "server/http/Edge.h"
#include "server/http/Work.h"

namespace tarvo::server {

struct Realm;

class Listener {
public:
    // For the tests that read it here; the edge's numbers are in `Edge.h`.
    static constexpr std::size_t kMaxBodyBytes = server::kMaxBodyBytes;

    // Throws std::runtime_error when the port cannot be had.
    explicit Listener(Realm& realm);
    // Closes the connections whose requests are still arriving and finishes those in hand.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return m_port; }
    // This server as the URLs that it hands out name it, whatever `Host` a request named.
    std::string baseUrl() const;

    // Serves a connection as if it had been accepted here: for a test or a fuzzer, on a socket of its own.
    void admit(int socket) { m_connections.admit(socket); }

private:
    Route routeOf(Method method, std::string_view path) const;
    void serve(Request request, Connections::Respond respond);
    void accept();

    Realm& m_realm;
    const std::string m_files;
    int m_port = 0;
    const int m_socket;
    // Wakes the accepting thread to stop.
    int m_stop = -1;
    Connections m_connections;
    // Ends before the connections, so that nothing it holds outlives them.
    Work m_work;
    std::thread m_thread;
};

}  // namespace tarvo::server
