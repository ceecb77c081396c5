#include "server/http/Connections.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tarvo::server {
namespace {

constexpr int kPort = 8470;
constexpr const char* kRequest = "GET /x HTTP/1.1\r\nHost: 127.0.0.1:8470\r\n\r\n";
constexpr const char* kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
constexpr const char* kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: text/plain\r\n"
    "Content-Length: 19\r\n\r\nthe server is busy\n";
// Past the first second of a connection, which no connection is dropped in.
constexpr auto kPastFirstSecond = std::chrono::milliseconds(1200);

// What the far end of a connection hears before it is closed; nothing if it is still held after a second.
std::optional<std::string> heardBeforeClosing(int socket) {
    std::string heard;
    pollfd watched{socket, POLLIN, 0};
    while (::poll(&watched, 1, 1000) > 0) {
        char bytes[4096];
        const ssize_t received = ::recv(socket, bytes, sizeof bytes, 0);
        if (received <= 0) return heard;
        heard.append(bytes, static_cast<std::size_t>(received));
    }
    return std::nullopt;
}

// The far end of a connection that `connections` took, which has sent `bytes`.
struct Peer {
    Peer(Connections& connections, std::string_view bytes) {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        socket = ends[1];
        connections.admit(ends[0]);
        // One refused at once may be closed before it sends.
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    ~Peer() { ::close(socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int socket = -1;
};

// Waits for `done`, far longer than it ever takes.
template <class Done>
bool eventually(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Route nowhere(Method, std::string_view) {
    return Route::None;
}

// Keeps each request's reply back until told to give it.
struct HeldReplies {
    void hold(Request, Connections::Respond respond) {
        const std::lock_guard lock(mutex);
        held.push_back(std::move(respond));
    }
    std::size_t count() {
        const std::lock_guard lock(mutex);
        return held.size();
    }
    void answerAll() {
        const std::lock_guard lock(mutex);
        for (const auto& respond : held) respond(Reply{.fixed = kAnswer});
        // Each holds its connection until let go, and must be let go before the connections end.
        held.clear();
    }

    std::mutex mutex;
    std::vector<Connections::Respond> held;
};

TEST(Connections, AFailureWhileServingFailsThatRequestAloneAsA500) {
    constexpr const char* kFailed =
        "HTTP/1.1 500 Internal Server Error\r\nConnection: close\r\nContent-Type: text/plain\r\n"
        "Content-Length: 17\r\n\r\nrefused with 500\n";
    struct Case {
        const char* name;
        Connections::Serve serve;
        const char* heard;
    };
    const Case cases[] = {
        {"out of memory", [](Request, Connections::Respond) { throw std::bad_alloc(); }, kFailed},
        {"an error", [](Request, Connections::Respond) { throw std::runtime_error("no"); }, kFailed},
        {"not an exception", [](Request, Connections::Respond) { throw 7; }, kFailed},
        // A reply given before the failure stands.
        {"after replying",
         [](Request, Connections::Respond respond) {
             respond(Reply{.fixed = kAnswer});
             throw std::bad_alloc();
         },
         kAnswer},
        {"nothing failing", [](Request, Connections::Respond respond) { respond(Reply{.fixed = kAnswer}); },
         kAnswer},
    };
    for (const Case& each : cases) {
        Connections connections(kPort, 4, nowhere, each.serve);
        const Peer peer(connections, kRequest);
        EXPECT_EQ(heardBeforeClosing(peer.socket), each.heard) << each.name;
    }
}

TEST(Connections, WhenFullTheUnfinishedOneThatHeldItsPlaceLongestMakesRoomOncePastItsFirstSecond) {
    HeldReplies replies;
    Connections connections(kPort, 3, nowhere, [&](Request request, Connections::Respond respond) {
        replies.hold(std::move(request), std::move(respond));
    });
    const Peer whole(connections, kRequest);
    ASSERT_TRUE(eventually([&replies] { return replies.count() == 1; }));
    const Peer oldest(connections, "GET /x HTTP/1.1\r\n");
    std::this_thread::sleep_for(kPastFirstSecond);
    const Peer young(connections, "GET /x");

    // A whole request is never dropped; of the unfinished ones the oldest goes, once past its first second.
    const Peer newcomer(connections, "");
    EXPECT_EQ(heardBeforeClosing(oldest.socket), kBusy);
    // None left can make room: one is whole, the others in their first second.
    const Peer refused(connections, kRequest);
    EXPECT_EQ(heardBeforeClosing(refused.socket), kBusy);
    EXPECT_EQ(heardBeforeClosing(young.socket), std::nullopt);
    EXPECT_EQ(heardBeforeClosing(newcomer.socket), std::nullopt);

    replies.answerAll();
    EXPECT_EQ(heardBeforeClosing(whole.socket), kAnswer);
}

TEST(Connections, WhenEveryPlaceHoldsAWholeRequestTheNewcomerIsBusy) {
    HeldReplies replies;
    Connections connections(kPort, 2, nowhere, [&](Request request, Connections::Respond respond) {
        replies.hold(std::move(request), std::move(respond));
    });
    const Peer first(connections, kRequest);
    const Peer second(connections, kRequest);
    ASSERT_TRUE(eventually([&replies] { return replies.count() == 2; }));
    std::this_thread::sleep_for(kPastFirstSecond);
    const Peer refused(connections, "");
    EXPECT_EQ(heardBeforeClosing(refused.socket), kBusy);
    replies.answerAll();
    EXPECT_EQ(heardBeforeClosing(first.socket), kAnswer);
    EXPECT_EQ(heardBeforeClosing(second.socket), kAnswer);
}

}  // namespace
}  // namespace tarvo::server
