// The server's edge, as any peer on loopback reaches it: the input is the bytes of a request, sent whole and
// then ended, on a connection that the listener serves as it serves those it accepts. "PORT" in the input
// stands for the listener's port, so that a request may name the server as the game does.
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "base/Clock.h"
#include "fuzz/Fuzz.h"
#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::server {
namespace {

struct Edge {
    Edge() { Clock::useStepped(Clock::seconds()); }

    const TempFolder home;
    Realm realm{{.home = home.path(), .package = findPackage(), .seed = 1, .throwaway = true}, allServices()};
    Listener listener{realm};
};

std::string withPort(std::string_view input, int port) {
    constexpr std::string_view kPort = "PORT";
    std::string request;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t found = input.find(kPort, at);
        request += input.substr(at, found - at);
        if (found == std::string_view::npos) break;
        request += std::to_string(port);
        at = found + kPort.size();
    }
    return request;
}

// Sends `input` on `socket`, ends it and returns all that comes back.
std::string exchange(int socket, std::string_view input) {
    std::string said;
    std::thread sender([socket, input] {
        for (std::size_t sent = 0; sent < input.size();) {
            const ssize_t count = ::send(socket, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += static_cast<std::size_t>(count);
        }
        ::shutdown(socket, SHUT_WR);
    });
    char piece[16384];
    for (ssize_t count; (count = ::recv(socket, piece, sizeof piece, 0)) > 0;)
        said.append(piece, static_cast<std::size_t>(count));
    sender.join();
    return said;
}

}  // namespace
}  // namespace tarvo::server

void tarvo::fuzzOne(std::string_view input) {
    static server::Edge edge;
    int ends[2];
    mustHold(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "a connection can be had");
    edge.listener.admit(ends[0]);
    const std::string said = server::exchange(ends[1], server::withPort(input, edge.listener.port()));
    ::close(ends[1]);
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    const std::string_view answer =
        std::string_view(said).substr(said.starts_with(kContinue) ? kContinue.size() : 0);
    mustHold(input.empty() || answer.starts_with("HTTP/1.1 "), "whatever is sent is answered");
    mustHold(input.empty() || answer.find("\r\n\r\n") != std::string::npos, "an answer has a whole head");
    mustHold(!answer.starts_with("HTTP/1.1 500"), "no request fails the server");
}
