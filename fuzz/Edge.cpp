// The server's edge, as any peer on loopback reaches it: the input is the bytes of a request, sent whole and
// then ended, as a connection that the listener serves on this thread.
#include <sys/eventfd.h>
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
    // Never signalled: the connection ends when its bytes do.
    const int stop = eventfd(0, EFD_CLOEXEC);
};

// Sends `input` on `socket`, ends it and returns all that comes back.
std::string exchange(int socket, std::string_view input) {
    std::string said;
    for (std::size_t sent = 0; sent < input.size();) {
        const ssize_t count = ::send(socket, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    ::shutdown(socket, SHUT_WR);
    char piece[16384];
    for (ssize_t count; (count = ::recv(socket, piece, sizeof piece, 0)) > 0;)
        said.append(piece, static_cast<std::size_t>(count));
    return said;
}

}  // namespace
}  // namespace tarvo::server

void tarvo::fuzzOne(std::string_view input) {
    static server::Edge edge;
    int ends[2];
    mustHold(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "a connection can be had");
    std::string said;
    std::thread peer([&] { said = server::exchange(ends[1], input); });
    {
        server::Connection connection(ends[0], edge.stop);
        edge.listener.serve(connection);
        connection.answerIfUnanswered();
        ::shutdown(ends[0], SHUT_RDWR);
    }
    peer.join();
    ::close(ends[0]);
    ::close(ends[1]);
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    const std::string_view answer =
        std::string_view(said).substr(said.starts_with(kContinue) ? kContinue.size() : 0);
    mustHold(input.empty() || answer.starts_with("HTTP/1.1 "), "whatever is sent is answered");
    mustHold(input.empty() || answer.find("\r\n\r\n") != std::string::npos, "an answer has a whole head");
    mustHold(!answer.starts_with("HTTP/1.1 500"), "no request fails the server");
}
