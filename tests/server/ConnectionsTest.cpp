#include "server/http/Connections.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvo::server {
namespace {

// What the far end of a connection hears before it is closed, or until a second has passed.
std::string heardBeforeClosing(int socket) {
    std::string heard;
    pollfd watched{socket, POLLIN, 0};
    while (::poll(&watched, 1, 1000) > 0) {
        char bytes[4096];
        const ssize_t received = ::recv(socket, bytes, sizeof bytes, 0);
        if (received <= 0) break;
        heard.append(bytes, static_cast<std::size_t>(received));
    }
    return heard;
}

TEST(Connections, AFailureWhileServingFailsThatConnectionAloneAsA500OrAClose) {
    constexpr const char* kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    constexpr const char* kFailed =
        "HTTP/1.1 500 Internal Server Error\r\nConnection: close\r\nContent-Type: text/plain\r\n"
        "Content-Length: 17\r\n\r\nrefused with 500\n";
    struct Case {
        const char* name;
        std::function<void(Connection&)> serve;
        std::string heard;
    };
    const std::vector<Case> cases = {
        {"out of memory", [](Connection&) { throw std::bad_alloc(); }, kFailed},
        {"an error", [](Connection&) { throw std::runtime_error("no"); }, kFailed},
        {"not an exception", [](Connection&) { throw 7; }, kFailed},
        // Once anything of a reply has left, a 500 would only garble it.
        {"after a part of the reply",
         [](Connection& connection) {
             connection.writeAll("HTTP/1.1 200");
             throw std::bad_alloc();
         },
         "HTTP/1.1 200"},
        {"nothing failing", [](Connection& connection) { connection.writeAll(kAnswer); }, kAnswer},
    };
    std::atomic<std::size_t> serving = 0;
    Connections connections([&](Connection& connection) { cases[serving++].serve(connection); });
    for (const Case& each : cases) {
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        connections.admit(ends[0]);
        EXPECT_EQ(heardBeforeClosing(ends[1]), each.heard) << each.name;
        ::close(ends[1]);
    }
    EXPECT_EQ(serving, cases.size());
}

}  // namespace
}  // namespace tarvo::server
