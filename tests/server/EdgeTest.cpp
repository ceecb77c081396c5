// What the server's edge does with every shape of request that an HTTP parser meets at its bounds, sent
// before any login: each is answered, and the server goes on serving its players.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "tests/server/ServerTest.h"
#include "tests/support/system/Sockets.h"

namespace tarvo::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Far longer than any exchange on loopback takes, under the slowest of builds, and within the deadline for a
// request to arrive.
constexpr auto kPromptly = std::chrono::seconds(4);

// Sends `bytes` on a connection of its own while reading what the server says, until it closes. Sending may
// be cut short: the server answers a request past a bound before it has all arrived.
std::optional<std::string> exchange(int port, const std::string& bytes) {
    const int socket = connectToLoopback(port);
    if (socket < 0) return std::nullopt;
    auto sending = std::async(std::launch::async, [socket, &bytes] {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) return;
            sent += static_cast<std::size_t>(count);
        }
    });
    std::string said;
    std::optional<std::string> result;
    pollfd watched{socket, POLLIN, 0};
    const auto until = SteadyClock::now() + kPromptly;
    for (auto left = until - SteadyClock::now(); left > left.zero(); left = until - SteadyClock::now()) {
        if (::poll(&watched, 1,
                   static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count())) <= 0)
            continue;
        char piece[16384];
        const ssize_t received = ::recv(socket, piece, sizeof piece, 0);
        if (received <= 0) {
            result = said;
            break;
        }
        said.append(piece, static_cast<std::size_t>(received));
    }
    ::shutdown(socket, SHUT_RDWR);
    sending.wait();
    ::close(socket);
    return result;
}

// The status of a whole reply: a head, and as many bytes after it as it says; 0 for anything else. A HEAD may
// be answered with none, and is when the server has read its first line.
int statusOf(const std::optional<std::string>& reply, bool toHead = false) {
    if (!reply || !reply->starts_with("HTTP/1.1 ") || reply->size() < 12) return 0;
    const std::size_t end = reply->find("\r\n\r\n");
    const std::size_t length = reply->find("Content-Length: ");
    if (end == std::string::npos || length == std::string::npos || length > end) return 0;
    const std::size_t bodyBytes = reply->size() - end - 4;
    if ((!toHead || bodyBytes != 0) && std::stoul(reply->substr(length + 16)) != bodyBytes) return 0;
    return std::stoi(reply->substr(9, 3));
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t each = 0; each < times; ++each) text += piece;
    return text;
}

// The `Host` line that the game's own clients send to the server under test.
std::string& hostLine() {
    static std::string line;
    return line;
}

void serverAt(int port) {
    hostLine() = fmt::format("Host: 127.0.0.1:{}\r\n", port);
}

// A request of `method` to `path` with these head lines (each ending in CR LF) and this body.
std::string requestOf(std::string_view method, std::string_view path, std::string_view lines,
                      std::string_view body = {}) {
    return fmt::format("{} {} HTTP/1.1\r\n{}{}Content-Length: {}\r\n\r\n{}", method, path, hostLine(), lines,
                       body.size(), body);
}

std::string multipart(std::string_view disposition, std::size_t parts = 1) {
    const std::string part =
        fmt::format("--b\r\nContent-Disposition: form-data; {}\r\n\r\nvalue\r\n", disposition);
    return repeated(part, parts) + "--b--\r\n";
}

// A chunked post to no route whose first chunk's line takes `bytes`.
std::string chunkedWithALineOf(std::size_t bytes) {
    return "POST /nowhere HTTP/1.1\r\n" + hostLine() +
           "Transfer-Encoding: chunked\r\n\r\n1;a=" + std::string(bytes - 6, 'b') + "\r\na\r\n0\r\n\r\n";
}

constexpr std::string_view kMultipart = "Content-Type: multipart/form-data; boundary=b\r\n";

struct Shape {
    const char* name;
    std::function<std::string(std::string_view method, std::string_view path)> request;
};

const std::vector<Shape>& shapes() {
    using M = std::string_view;
    static const std::vector<Shape> kShapes = {
        {"a multipart field's long name",
         [](M method, M path) {
             return requestOf(method, path, kMultipart, multipart("name=\"" + std::string(2000, 'n') + "\""));
         }},
        {"a multipart field's name near the body's bound",
         [](M method, M path) {
             return requestOf(method, path, kMultipart,
                              multipart("name=\"" + std::string(1000000, 'n') + "\""));
         }},
        {"a multipart file's long name",
         [](M method, M path) {
             return requestOf(method, path, kMultipart,
                              multipart("name=\"f\"; filename=\"" + std::string(100000, 'f') + "\""));
         }},
        {"multipart parameters",
         [](M method, M path) {
             return requestOf(method, path, kMultipart,
                              multipart(repeated("a=\"b\"; ", 20000) + "name=\"x\""));
         }},
        {"multipart parts",
         [](M method, M path) {
             return requestOf(method, path, kMultipart, multipart("name=\"x\"", 20000));
         }},
        {"one long header",
         [](M method, M path) {
             return requestOf(method, path, "X-Long: " + std::string(32000, 'a') + "\r\n");
         }},
        {"many headers",
         [](M method, M path) { return requestOf(method, path, repeated("X-A: b\r\n", 200000)); }},
        {"just under the head's lines",
         [](M method, M path) { return requestOf(method, path, repeated("X-A: b\r\n", 60)); }},
        {"a long cookie",
         [](M method, M path) {
             return requestOf(method, path, "Cookie: a=" + std::string(32000, 'c') + "\r\n");
         }},
        {"many cookies",
         [](M method, M path) {
             return requestOf(method, path, "Cookie: " + repeated("a=b; ", 6000) + "c=d\r\n");
         }},
        {"a long Accept",
         [](M method, M path) {
             return requestOf(method, path, "Accept: " + repeated("text/html;q=0.9, ", 1800) + "*/*\r\n");
         }},
        {"Content-Type parameters",
         [](M method, M path) {
             return requestOf(
                 method, path,
                 "Content-Type: application/x-www-form-urlencoded" + repeated("; a=b", 6000) + "\r\n", "a=1");
         }},
        {"a long query",
         [](M method, M path) {
             return requestOf(method, std::string(path) + "?" + std::string(8000, 'q'), "");
         }},
        {"many query fields",
         [](M method, M path) {
             return requestOf(method, std::string(path) + "?" + repeated("a=1&", 2000), "");
         }},
        {"a long Range",
         [](M method, M path) {
             return requestOf(method, path, "Range: bytes=0-" + std::string(1212, '0') + "1\r\n");
         }},
        {"many Ranges",
         [](M method, M path) {
             return requestOf(method, path, "Range: bytes=" + repeated("0-1,", 5000) + "0-1\r\n");
         }},
        {"many Range lines",
         [](M method, M path) { return requestOf(method, path, repeated("Range: bytes=0-1\r\n", 60)); }},
        {"a bare LF, then a long Range",
         [](M method, M path) {
             return requestOf(method, path, "\nRange: bytes=0-" + std::string(1212, '0') + "1\r\n");
         }},
        {"a CR CR LF, then many headers",
         [](M method, M path) { return requestOf(method, path, "\r\r\n" + repeated("X-A: b\r\n", 200000)); }},
        {"bare LFs throughout",
         [](M method, M path) {
             return fmt::format("{} {} HTTP/1.1\nHost: 127.0.0.1\n{}\n", method, path,
                                repeated("X-A: b\n", 100000));
         }},
        {"a compressed reply asked for",
         [](M method, M path) { return requestOf(method, path, "Accept-Encoding: br, gzip, deflate\r\n"); }},
        {"a packed body",
         [](M method, M path) {
             return requestOf(method, path, "Content-Encoding: gzip\r\n", std::string(1000, 'z'));
         }},
        {"chunk extensions",
         [](M method, M path) {
             return fmt::format("{} {} HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n1{}\r\na\r\n0\r\n\r\n",
                                method, path, hostLine(), repeated(";a=b", 100000));
         }},
        {"many chunks",
         [](M method, M path) {
             return fmt::format("{} {} HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n{}0\r\n\r\n", method,
                                path, hostLine(), repeated("1;a\r\na\r\n", 200000));
         }},
        {"many trailers",
         [](M method, M path) {
             return fmt::format("{} {} HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n{}\r\n",
                                method, path, hostLine(), repeated("X-A: b\r\n", 100000));
         }},
        {"a body at the route's bound",
         [](M method, M path) { return requestOf(method, path, "", std::string(1 << 20, 'a')); }},
        {"a body past the route's bound",
         [](M method, M path) { return requestOf(method, path, "", std::string((1 << 20) + 1, 'a')); }},
    };
    return kShapes;
}

constexpr const char* kPaths[] = {"/game/gateway.php", "/router.php", "/update/manifest.json", "/nowhere",
                                  "/game/gatewayXphp"};
constexpr const char* kMethods[] = {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};

class Edge : public ServerTest {
protected:
    Edge() { serverAt(server.port()); }
};

TEST_F(Edge, EveryShapeAtItsBoundIsAnsweredOnEveryPathAndThePlayerIsServedAfter) {
    for (const Shape& shape : shapes()) {
        for (const char* path : kPaths) {
            for (const char* method : kMethods) {
                const int status = statusOf(exchange(server.port(), shape.request(method, path)),
                                            std::string_view(method) == "HEAD");
                // A refusal or an answer, never a failure of the server's own.
                EXPECT_TRUE(status >= 200 && status < 500 && status != 408)
                    << shape.name << ": " << method << " " << path << " " << status;
            }
        }
        ASSERT_TRUE(client.call("player.init")["data"].isObject()) << "after " << shape.name;
    }
}

// How a few of the shapes are refused, and where their bytes would have been read past the bound.
TEST_F(Edge, WhatPassesABoundIsRefusedWithItsOwnStatus) {
    const auto statusFor = [this](const std::string& request) {
        return statusOf(exchange(server.port(), request));
    };
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    const std::string longRange = "Range: bytes=0-" + std::string(1212, '0') + "1\r\n";
    const Case cases[] = {
        {"a multipart post to no route",
         requestOf("POST", "/nowhere", kMultipart, multipart("name=\"" + std::string(2000, 'n') + "\"")),
         404},
        {"a multipart post to a form", requestOf("POST", "/router.php", kMultipart, multipart("name=\"x\"")),
         400},
        {"a bare LF ending the head early", requestOf("GET", "/update/manifest.json", "\n" + longRange), 400},
        {"a CR CR LF ending the head early", requestOf("GET", "/update/manifest.json", "\r\r\n" + longRange),
         400},
        {"a long Range", requestOf("GET", "/update/manifest.json", longRange), 416},
        {"two Range lines",
         requestOf("GET", "/update/manifest.json", "Range: bytes=0-1\r\nRange: bytes=2-3\r\n"), 416},
        {"a range outside the file", requestOf("GET", "/update/manifest.json", "Range: bytes=99999999-\r\n"),
         416},
        {"a last byte past the end", requestOf("GET", "/update/manifest.json", "Range: bytes=0-99999999\r\n"),
         206},
        {"the last bytes", requestOf("GET", "/update/manifest.json", "Range: bytes=-5\r\n"), 206},
        {"63 header lines after the first",
         requestOf("GET", "/update/manifest.json", repeated("X-A: b\r\n", 61)), 200},
        {"64 header lines after the first",
         requestOf("GET", "/update/manifest.json", repeated("X-A: b\r\n", 62)), 431},
        {"trailers past the head's lines",
         "POST /nowhere HTTP/1.1\r\n" + hostLine() + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n" +
             repeated("X-A: b\r\n", 62) + "\r\n",
         431},
        // The chunk's size, its extension and CR LF.
        {"a chunk's line of 48 KiB", chunkedWithALineOf(49152), 404},
        {"a chunk's line past 48 KiB", chunkedWithALineOf(49153), 400},
        {"a chunked body past the route's bound",
         "POST /game/gateway.php HTTP/1.1\r\n" + hostLine() + "Transfer-Encoding: chunked\r\n\r\n100001\r\n" +
             std::string(0x100001, 'a') + "\r\n0\r\n\r\n",
         400},
        {"a path of 8 KiB", requestOf("GET", "/update/" + std::string(8192 - 8, 'a'), ""), 404},
        {"a path past 8 KiB", requestOf("GET", "/update/" + std::string(8192 - 7, 'a'), ""), 414},
        {"a path out of the folder", requestOf("GET", "/update/../../../../etc/passwd", ""), 404},
        {"an encoded path out of the folder", requestOf("GET", "/update/%2e%2e/%2e%2e/etc/passwd", ""), 404},
        {"a folder", requestOf("GET", "/update/json", ""), 404},
        {"a route's name with another dot", requestOf("POST", "/game/gatewayXphp", "", "x"), 404},
        {"a route's name with a tail", requestOf("POST", "/router.php/x", "", "a=1"), 404},
        {"a form as GET", requestOf("GET", "/router.php", ""), 404},
        {"a request line with two spaces", "GET  /update/manifest.json HTTP/1.1\r\n" + hostLine() + "\r\n",
         400},
        {"not HTTP", "hello\r\n\r\n", 400},
    };
    for (const Case& each : cases) EXPECT_EQ(statusFor(each.request), each.status) << each.name;
}

TEST_F(Edge, AReplyIsNeverCompressedWhateverThePeerAccepts) {
    for (const char* coding : {"br", "gzip", "deflate", "zstd", "*"}) {
        const auto said = exchange(server.port(), requestOf("GET", "/update/json/stringlist.json",
                                                            fmt::format("Accept-Encoding: {}\r\n", coding)));
        ASSERT_EQ(statusOf(said), 200) << coding;
        EXPECT_EQ(said->find("Content-Encoding"), std::string::npos) << coding;
        EXPECT_NE(said->find("\r\n\r\n{"), std::string::npos) << coding;
    }
}

TEST_F(Edge, ABodyThatWaitsForContinueIsToldToCome) {
    const int socket = connectToLoopback(server.port());
    const std::string head = "POST /router.php HTTP/1.1\r\n" + hostLine() +
                             "Expect: 100-continue\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 3\r\n\r\n";
    ASSERT_EQ(::send(socket, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
    char said[64] = {};
    pollfd watched{socket, POLLIN, 0};
    ASSERT_EQ(::poll(&watched, 1, 4000), 1);
    ASSERT_GT(::recv(socket, said, sizeof said - 1, 0), 0);
    EXPECT_STREQ(said, "HTTP/1.1 100 Continue\r\n\r\n");
    ::send(socket, "a=1", 3, MSG_NOSIGNAL);
    std::string reply;
    for (char piece[4096]; ::poll(&watched, 1, 4000) == 1;) {
        const ssize_t count = ::recv(socket, piece, sizeof piece, 0);
        if (count <= 0) break;
        reply.append(piece, static_cast<std::size_t>(count));
    }
    ::close(socket);
    EXPECT_EQ(statusOf(reply), 200) << reply;
}

// A form that fails with words meant for the log alone.
JsonValue failing(const FormPost&) {
    throw std::runtime_error("the words of a failure");
}

TEST(EdgeFailures, AnExceptionsTextNeverReachesTheReply) {
    const TempFolder home;
    Registry services = allServices();
    services.forms["/failing.php"] = failing;
    Realm realm(testOptions(home), std::move(services));
    Listener listener(realm);
    serverAt(listener.port());
    const auto said = exchange(listener.port(), requestOf("POST", "/failing.php", "", "a=1"));
    ASSERT_EQ(statusOf(said), 500) << said.value_or("");
    EXPECT_EQ(said->find("the words"), std::string::npos) << *said;
    EXPECT_TRUE(said->ends_with("\r\n\r\nrefused with 500\n")) << *said;
}

}  // namespace
}  // namespace tarvo::server
