// A player's call while slow connections are open on the server: they must not make it wait.
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "bench/Figure.h"
#include "server/LocalServer.h"
#include "tests/server/TestClient.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/Sockets.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::bench {
namespace {

constexpr int kSlowConnections = 64;
// What each slow connection has sent, in turn: part of a head, a head and part of a body, or nothing; the
// server's port goes in each `Host`.
constexpr const char* kSlowStarts[] = {
    "POST /game/gateway.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Slow: ",
    "POST /game/gateway.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 1000\r\n\r\nx",
    "",
};

int openSlow(int port, std::string_view form) {
    const std::string start = fmt::format(fmt::runtime(form), port);
    const int socket = connectToLoopback(port);
    if (socket >= 0 &&
        ::send(socket, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
        ::close(socket);
        return -1;
    }
    return socket;
}

template <int slowConnections>
void callWhileOpen(benchmark::State& state) {
    TempFolder home;
    server::LocalServer server(
        {.home = home.path(), .package = buildPath("package/"), .seed = 1, .throwaway = true});
    server::TestClient client(server.port());
    client.enter();
    std::vector<int> slow;
    for (int each = 0; each < slowConnections; ++each) {
        slow.push_back(openSlow(server.port(), kSlowStarts[each % std::size(kSlowStarts)]));
    }
    for (auto _ : state) {
        if (!client.call("player.init")["data"].isObject()) state.SkipWithError("a call was not answered");
    }
    for (const int socket : slow) {
        if (socket < 0 || !heldSilently(socket))
            state.SkipWithError("a slow connection closed before the calls ended");
        ::close(socket);
    }
}

const Figure kSlowClients({"a call while 64 slow connections are open", callWhileOpen<kSlowConnections>},
                          {"a call with none open", callWhileOpen<0>}, 2);

}  // namespace
}  // namespace tarvo::bench
