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

// Whether a reply is a head alone, with nothing after its blank line.
bool headAlone(const std::optional<std::string>& reply) {
    return reply && reply->find("\r\n\r\n") + 4 == reply->size();
}

TEST_F(Edge, ARequestWithAnOriginOrAForeignHostIsRefusedOnEveryRouteBeforeItsBodyIsRead) {
    const int port = server.port();
    struct Case {
        std::string lines;
        int status;  // 0 for one that is taken
    };
    const Case cases[] = {
        {fmt::format("Host: 127.0.0.1:{}\r\nOrigin: https://evil.example\r\n", port), 403},
        {fmt::format("Origin: null\r\nHost: 127.0.0.1:{}\r\n", port), 403},
        {fmt::format("Host: evil.example:{}\r\n", port), 403},
        {fmt::format("Host: 127.0.0.2:{}\r\n", port), 403},
        {fmt::format("Host: 127.0.0.1:{}\r\n", port + 1), 403},
        {fmt::format("Host: 127.0.0.1:{}0\r\n", port), 403},
        {fmt::format("Host: 127.0.0.1.evil.example:{}\r\n", port), 403},
        {"Host: 127.0.0.1\r\n", 403},
        {"", 403},
        {fmt::format("Host: 127.0.0.1:{}\r\nHost: evil.example:{}\r\n", port, port), 400},
        {fmt::format("Host: 127.0.0.1:{}\r\n", port), 0},
        {fmt::format("Host: LocalHost:{}\r\n", port), 0},
        {fmt::format("Host: [::1]:{}\r\n", port), 0},
    };
    for (const auto& [lines, status] : cases) {
        for (const char* path : kPaths) {
            for (const char* method : {"GET", "POST"}) {
                // A refused head promises a body that never comes: only a refusal from the head alone is
                // prompt.
                const auto said =
                    exchange(server.port(), fmt::format("{} {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n",
                                                        method, path, lines, status == 0 ? 0 : 100000));
                if (status != 0) {
                    EXPECT_EQ(statusOf(said), status) << method << " " << path << " " << lines;
                } else {
                    EXPECT_NE(statusOf(said), 403) << method << " " << path << " " << lines;
                    EXPECT_NE(statusOf(said), 0) << method << " " << path << " " << lines;
                }
            }
        }
    }
    const auto said =
        exchange(server.port(),
                 "GET /update/manifest.json HTTP/1.1\r\nOrigin: http://localhost\r\n" + hostLine() + "\r\n");
    EXPECT_TRUE(said && said->ends_with("\r\n\r\nthe server takes requests from the game alone\n"))
        << said.value_or("");
}

TEST_F(Edge, ACrossSiteFormCannotPayThePlayersOrder) {
    const JsonValue bought = client.call("shop.buy_item", {"2"});
    const std::string order = bought["tid"].asString();
    ASSERT_FALSE(order.empty());
    const int gold = client.call("player.init")["data"]["user"]["gold"].asInt();
    const std::string body = "order_id=" + order + "&amount=30";
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    for (const std::string& head :
         {"POST /pay_melka.php HTTP/1.1\r\n" + hostLine() + "Origin: https://evil.example\r\n" + form,
          fmt::format("POST /pay_melka.php HTTP/1.1\r\nHost: evil.example:{}\r\n{}", server.port(), form)}) {
        const auto said =
            exchange(server.port(), fmt::format("{}Content-Length: {}\r\n\r\n{}", head, body.size(), body));
        EXPECT_EQ(statusOf(said), 403) << head;
    }
    EXPECT_EQ(refusal("shop.check_finished_order", {order}), 50103);
    EXPECT_EQ(client.call("player.init")["data"]["user"]["gold"].asInt(), gold);

    // The player's own channel, which names the server as the game does, still pays it.
    EXPECT_EQ(client.form("/pay_melka.php", {{"order_id", order}, {"amount", "30"}})["result"], 1);
    succeed("shop.check_finished_order", {order});
    EXPECT_EQ(user()["gold"].asInt(), gold + 330);
}

TEST_F(Edge, TheUrlsThatFormsHandOutNameTheServerWhateverHostWasSent) {
    // A `Host` that names the server another way still gets the address it listens on.
    const auto said = exchange(
        server.port(), fmt::format("POST /router.php HTTP/1.1\r\nHost: LOCALHOST:{}\r\nContent-Type: "
                                   "application/x-www-form-urlencoded\r\nContent-Length: 3\r\n\r\na=1",
                                   server.port()));
    ASSERT_EQ(statusOf(said), 200) << said.value_or("");
    EXPECT_NE(said->find(fmt::format("\"url\":\"http://127.0.0.1:{}\"", server.port())), std::string::npos)
        << *said;
    EXPECT_EQ(said->find("LOCALHOST"), std::string::npos) << *said;
}

TEST_F(Edge, TrailersAreCountedAndLetGoNeverReadAsFields) {
    const auto chunkedGet = [this](std::string_view headLines, std::string_view trailers) {
        return exchange(
            server.port(),
            fmt::format("GET /update/manifest.json HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n"
                        "1\r\na\r\n0\r\n{}\r\n",
                        headLines, trailers));
    };
    // A range sent only in the trailers asks for nothing.
    EXPECT_EQ(statusOf(chunkedGet(hostLine(), "Range: bytes=0-1\r\n")), 200);
    EXPECT_EQ(statusOf(chunkedGet(hostLine() + "Range: bytes=0-1\r\n", "")), 206);
    // Nor does a `Host` there make a request the game's.
    EXPECT_EQ(statusOf(chunkedGet("", hostLine())), 403);
    EXPECT_EQ(statusOf(chunkedGet(hostLine(), "Origin: https://evil.example\r\n")), 200);
}

TEST_F(Edge, ABodyFramedOtherwiseThanByItsLengthOrChunksIsRefusedBeforeItIsRead) {
    struct Case {
        const char* coding;
        int status;
    };
    for (const auto& [coding, status] :
         {Case{"gzip, chunked", 501}, Case{"chunked, gzip", 501}, Case{"gzip", 501}, Case{"identity", 501},
          Case{"deflate", 501}, Case{"chunked", 200}, Case{"Chunked", 200}}) {
        // A refused body is promised and never sent in whole: only a refusal from the head is prompt.
        const std::string body = status == 200 ? "3\r\na=1\r\n0\r\n\r\n" : "10\r\na=1";
        const auto said = exchange(
            server.port(), fmt::format("POST /router.php HTTP/1.1\r\n{}Transfer-Encoding: {}\r\n\r\n{}",
                                       hostLine(), coding, body));
        EXPECT_EQ(statusOf(said), status) << coding;
        if (status == 501) {
            EXPECT_TRUE(
                said->ends_with("\r\n\r\na request's body may be sent as it is or chunked, nothing else\n"))
                << *said;
        }
    }
}

TEST_F(Edge, IdentityInAnyNumberOfLinesOrItemsIsNoCoding) {
    struct Case {
        const char* lines;
        int status;
    };
    for (const auto& [lines, status] :
         {Case{"Content-Encoding: identity, identity\r\n", 200},
          Case{"Content-Encoding: identity\r\nContent-Encoding: IDENTITY\r\n", 200},
          Case{"Content-Encoding: identity,,identity \r\n", 200},
          Case{"Content-Encoding: identity, gzip\r\n", 415},
          Case{"Content-Encoding: identity\r\nContent-Encoding: br\r\n", 415}}) {
        const auto said = exchange(
            server.port(),
            requestOf("POST", "/router.php",
                      std::string(lines) + "Content-Type: application/x-www-form-urlencoded\r\n", "a=1"));
        EXPECT_EQ(statusOf(said), status) << lines;
    }
}

TEST_F(Edge, ARefusalToHeadIsTheHeadAlone) {
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    const Case cases[] = {
        {"from another site", "HEAD /update/manifest.json HTTP/1.1\r\n" + hostLine() + "Origin: null\r\n\r\n",
         403},
        {"a head too long",
         "HEAD /update/manifest.json HTTP/1.1\r\n" + hostLine() + repeated("X-A: b\r\n", 70) + "\r\n", 431},
        {"a path too long", "HEAD /update/" + std::string(9000, 'a') + " HTTP/1.1\r\n" + hostLine() + "\r\n",
         414},
        {"two ranges",
         "HEAD /update/manifest.json HTTP/1.1\r\n" + hostLine() + "Range: bytes=0-1,3-4\r\n\r\n", 416},
        {"a packed body",
         "HEAD /update/manifest.json HTTP/1.1\r\n" + hostLine() + "Content-Encoding: gzip\r\n\r\n", 415},
        {"a framed body",
         "HEAD /update/manifest.json HTTP/1.1\r\n" + hostLine() + "Transfer-Encoding: gzip\r\n\r\n", 501},
        {"no file", "HEAD /update/nothing.json HTTP/1.1\r\n" + hostLine() + "\r\n", 404},
        {"no route", "HEAD /nowhere HTTP/1.1\r\n" + hostLine() + "\r\n", 404},
    };
    for (const Case& each : cases) {
        const auto said = exchange(server.port(), each.request);
        EXPECT_EQ(statusOf(said, true), each.status) << each.name;
        EXPECT_TRUE(headAlone(said)) << each.name << ": " << said.value_or("");
    }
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
