#include "server/http/Connections.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "tests/server/ServerTest.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/Sockets.h"

namespace tarvo::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Far above what any exchange on loopback takes, and well below the deadline.
// The time for a request to arrive whole, written out so that widening it fails its test.
constexpr auto kDeadline = std::chrono::seconds(5);
// Far above what any exchange on loopback takes, and well below the deadline.
constexpr auto kPromptly = kDeadline / 2;
// What the server may take past the deadline to drop a connection.
constexpr auto kGrace = std::chrono::seconds(5);
// The bounds, written out so that widening one fails its test.
constexpr std::size_t kHeadBytes = 32 << 10;
constexpr std::size_t kHeadLines = 64;
constexpr std::size_t kConnections = 4096;
constexpr std::size_t kBodyBytes = std::size_t{1} << 20;
constexpr std::size_t kRequestBytes = (std::size_t{1} << 20) + (std::size_t{64} << 10);
constexpr int kSlowOfEachKind = 16;
// Far longer than anything awaited on loopback takes, under the slowest of builds.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kTrickleEvery = milliseconds(100);

// The `Host` line that the game's own clients send to a server on `port`.
std::string hostLine(int port) {
    return fmt::format("Host: 127.0.0.1:{}\r\n", port);
}

// A raw connection, for the clients that the game would never be.
class Peer {
public:
    // A stingy peer takes small segments into a small buffer, so the server can send it little before it must
    // wait for the peer to read.
    explicit Peer(int port, bool stingy = false)
        : m_socket(connectToLoopback(port, 0, [stingy](int socket) {
              if (!stingy) return;
              constexpr int kSmall = 1024;
              setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kSmall, sizeof kSmall);
              setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &kSmall, sizeof kSmall);
          })) {
        EXPECT_GE(m_socket, 0);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { ::close(m_socket); }

    bool send(std::string_view bytes) {
        return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    // The server keeps the connection and has said nothing on it.
    bool heldSilently() const { return tarvo::heldSilently(m_socket); }
    // The server has begun to say something, or closed the connection.
    bool heardAnything() const {
        char byte = 0;
        return ::recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
    }

    // What the server said before it closed the connection; nothing if it still holds it at `until`.
    std::optional<std::string> saidBeforeClosing(SteadyClock::time_point until) const {
        std::string said;
        pollfd watched{m_socket, POLLIN, 0};
        for (auto left = until - SteadyClock::now(); left > left.zero(); left = until - SteadyClock::now()) {
            if (::poll(&watched, 1, static_cast<int>(std::chrono::ceil<milliseconds>(left).count())) <= 0)
                continue;
            char bytes[4096];
            const ssize_t received = ::recv(m_socket, bytes, sizeof bytes, 0);
            m_reset = m_reset || (received < 0 && errno == ECONNRESET);
            if (received <= 0) return said;
            said.append(bytes, static_cast<std::size_t>(received));
        }
        return std::nullopt;
    }

    // Whether the server reset the connection, rather than closing it, while it was read.
    bool wasReset() const { return m_reset; }

private:
    int m_socket;
    mutable bool m_reset = false;
};

class Listening : public ServerTest {
protected:
    // Waits for `done`, far longer than it ever takes; false if it never came.
    template <class Done>
    static bool eventually(Done done) {
        const auto until = SteadyClock::now() + kPatience;
        while (!done()) {
            if (SteadyClock::now() > until) return false;
            std::this_thread::sleep_for(milliseconds(5));
        }
        return true;
    }

    // A newcomer, asking for what needs no turn of the world, is told that the server is busy.
    void expectRefusedAsBusy() const {
        Peer refused(server.port());
        ASSERT_TRUE(
            refused.send("GET /update/manifest.json HTTP/1.1\r\n" + hostLine(server.port()) + "\r\n"));
        const auto said = refused.saidBeforeClosing(SteadyClock::now() + kPromptly);
        ASSERT_TRUE(said.has_value());
        EXPECT_TRUE(said->starts_with("HTTP/1.1 503")) << said->substr(0, 40);
        EXPECT_TRUE(said->ends_with("the server is busy\n")) << said->substr(0, 40);
    }

    // A newcomer's call is answered, and `dropped` made room for it.
    void expectANewcomerServedAndDropped(const Peer& dropped) const {
        Peer newcomer(server.port());
        ASSERT_TRUE(newcomer.send(request("player.init")));
        EXPECT_TRUE(answered(newcomer.saidBeforeClosing(SteadyClock::now() + kPromptly)));
        const auto said = dropped.saidBeforeClosing(SteadyClock::now() + kPromptly);
        ASSERT_TRUE(said.has_value());
        EXPECT_TRUE(said->starts_with("HTTP/1.1 503")) << *said;
        EXPECT_TRUE(said->ends_with("the server is busy\n")) << *said;
    }

    // A whole gateway request for one call, as the game would send it.
    std::string request(const std::string& method) const {
        const std::string body =
            wrapBody(client.envelope(JsonArray(1, JsonArray{method})).toCompact(), aesEncrypt).value();
        return "POST /game/gateway.php HTTP/1.1\r\n" + hostLine(server.port()) +
               "Content-Type: "
               "application/octet-stream\r\n"
               "Content-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    // Whether a reply carries the call's answer.
    static bool answered(const std::optional<std::string>& reply) {
        if (!reply || !reply->starts_with("HTTP/1.1 200")) return false;
        const std::size_t head = reply->find("\r\n\r\n");
        if (head == std::string::npos) return false;
        const auto text = unwrapBody(std::string_view(*reply).substr(head + 4), aesDecrypt);
        const auto parsed = JsonValue::parse(text.value_or(""));
        return parsed && (*parsed)["result"][0]["data"].isObject();
    }

    // Sends the request in pieces spread evenly over `span`; false once the server has closed the connection.
    static bool trickle(Peer& peer, const std::string& bytes, SteadyClock::duration span) {
        constexpr std::size_t kPieces = 20;
        const auto start = SteadyClock::now();
        for (std::size_t piece = 0; piece < kPieces; ++piece) {
            std::this_thread::sleep_until(start + span * piece / kPieces);
            const std::size_t from = bytes.size() * piece / kPieces;
            if (!peer.send(
                    std::string_view(bytes).substr(from, bytes.size() * (piece + 1) / kPieces - from))) {
                return false;
            }
        }
        return true;
    }
};

// Connections that trickle a request line, a head or a body, a byte every tenth of a second, or send nothing.
struct SlowCrowd {
    explicit SlowCrowd(int port) : opened(SteadyClock::now()) {
        for (int each = 0; each < kSlowOfEachKind; ++each) {
            auto& line = lines.emplace_back(std::make_unique<Peer>(port));
            line->send("POST /game/gateway");
            auto& head = heads.emplace_back(std::make_unique<Peer>(port));
            head->send("POST /game/gateway.php HTTP/1.1\r\n" + hostLine(port) + "X-Slow: ");
            auto& body = bodies.emplace_back(std::make_unique<Peer>(port));
            body->send("POST /game/gateway.php HTTP/1.1\r\n" + hostLine(port) +
                       "Content-Length: 1000\r\n\r\n");
            silent.emplace_back(std::make_unique<Peer>(port));
        }
        trickler = std::thread([this] {
            const auto until = opened + kDeadline + kGrace;
            while (!stopping && SteadyClock::now() < until) {
                for (auto* kind : {&lines, &heads, &bodies}) {
                    for (auto& peer : *kind) peer->send("x");
                }
                std::this_thread::sleep_for(kTrickleEvery);
            }
        });
    }

    ~SlowCrowd() {
        stopping = true;
        trickler.join();
    }

    bool isSilent(const Peer& peer) const {
        return std::ranges::any_of(silent, [&peer](const auto& each) { return each.get() == &peer; });
    }

    template <class Check>
    bool all(Check check) const {
        for (const auto* kind : {&lines, &heads, &bodies, &silent}) {
            for (const auto& peer : *kind) {
                if (!check(*peer)) return false;
            }
        }
        return true;
    }

    const SteadyClock::time_point opened;
    std::vector<std::unique_ptr<Peer>> lines, heads, bodies, silent;
    std::atomic<bool> stopping = false;
    std::thread trickler;
};

TEST_F(Listening, SlowConnectionsHoldUpNoOtherPlayerAndAreDroppedAtTheDeadline) {
    const SlowCrowd crowd(server.port());
    for (int call = 0; call < 3; ++call) EXPECT_TRUE(client.call("player.init")["data"].isObject());
    EXPECT_LT(SteadyClock::now() - crowd.opened, kPromptly);
    EXPECT_TRUE(crowd.all([](const Peer& peer) { return peer.heldSilently(); }));

    // Those that began a request, even half a first line, are told it came too late; a connection that sent
    // nothing is closed.
    const auto until = crowd.opened + kDeadline + kGrace;
    EXPECT_TRUE(crowd.all([until, &crowd](const Peer& peer) {
        const auto said = peer.saidBeforeClosing(until);
        return said && (crowd.isSilent(peer) ? said->empty() : said->starts_with("HTTP/1.1 408"));
    }));
}

TEST_F(Listening, ARequestMustArriveWholeByTheDeadline) {
    const auto margin = std::chrono::milliseconds(1500);
    const std::string whole = request("player.init");
    Peer justUnder(server.port());
    Peer justPast(server.port());
    const auto start = SteadyClock::now();
    std::thread late([&] { trickle(justPast, whole, kDeadline + margin); });
    EXPECT_TRUE(trickle(justUnder, whole, kDeadline - margin));
    EXPECT_TRUE(answered(justUnder.saidBeforeClosing(start + kDeadline + kGrace)));

    const auto said = justPast.saidBeforeClosing(start + kDeadline + kGrace);
    late.join();
    ASSERT_TRUE(said.has_value());
    EXPECT_TRUE(said->starts_with("HTTP/1.1 408")) << *said;
    EXPECT_TRUE(said->ends_with("the request did not arrive whole in time\n")) << *said;
}

TEST_F(Listening, ARequestIsHeldToItsBytesOnAnyPathAndABodyToItsOwn) {
    struct Case {
        const char* path;
        std::size_t size;  // of the request in all, or of its body on a route
        const char* reply;
    };
    for (const auto& [path, size, reply] : {
             // A path that no route takes still has its body read, and no further than the bound.
             Case{"/x", kRequestBytes, "HTTP/1.1 404"},
             Case{"/x", kRequestBytes + 1, "HTTP/1.1 400"},
             // The gateway takes the body, finds it garbled and says so in a reply of its own.
             Case{"/game/gateway.php", kBodyBytes, "HTTP/1.1 200"},
             Case{"/game/gateway.php", kBodyBytes + 1, "HTTP/1.1 400"},
         }) {
        const bool onRoute = std::string_view(path) != "/x";
        const auto headFor = [route = path, this](std::size_t bodySize) {
            return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", route,
                               hostLine(server.port()), bodySize);
        };
        // The head's length depends on the body's by a digit at most; both are at least a million.
        const std::size_t bodySize = onRoute ? size : size - headFor(size).size();
        const std::string whole = headFor(bodySize) + std::string(bodySize, 'a');
        ASSERT_EQ(onRoute ? bodySize : whole.size(), size);
        // The last byte comes once a refusal from the head would have been answered, so that a server that
        // closed without reading the rest would reset the connection every time.
        Peer peer(server.port());
        ASSERT_TRUE(peer.send(std::string_view(whole).substr(0, whole.size() - 1))) << path << " " << size;
        std::this_thread::sleep_for(milliseconds(200));
        ASSERT_TRUE(peer.send(std::string_view(whole).substr(whole.size() - 1))) << path << " " << size;
        std::this_thread::sleep_for(milliseconds(200));
        const auto said = peer.saidBeforeClosing(SteadyClock::now() + kPromptly);
        ASSERT_TRUE(said.has_value()) << path << " " << size;
        EXPECT_TRUE(said->starts_with(reply)) << path << " " << size << " " << said->substr(0, 40);
        EXPECT_FALSE(peer.wasReset()) << path << " " << size;
    }
}

TEST_F(Listening, AHeadIsHeldToItsBytesAndLines) {
    // The game's request with header lines added until its head has `lines` lines and `bytes` bytes.
    const auto withHead = [](const std::string& whole, std::size_t lines, std::size_t bytes) {
        const std::size_t firstLine = whole.find("\r\n") + 2;
        const std::size_t headEnd = whole.find("\r\n\r\n") + 4;
        const std::size_t added = lines - (std::ranges::count(whole.substr(0, headEnd), '\n') - 1);
        std::string padding;
        for (std::size_t line = 0; line < added; ++line) {
            const std::size_t left = bytes - headEnd - padding.size();
            const std::size_t length = line + 1 == added ? left : left / (added - line);
            padding += "X-Pad: " + std::string(length - 9, 'a') + "\r\n";
        }
        return whole.substr(0, firstLine) + padding + whole.substr(firstLine);
    };
    const std::size_t shortLines = kHeadLines * 12;
    struct Case {
        std::size_t lines, bytes;
        bool taken;
    };
    for (const auto& [lines, bytes, taken] :
         {Case{kHeadLines, shortLines, true}, Case{kHeadLines + 1, shortLines, false},
          Case{12, kHeadBytes, true}, Case{12, kHeadBytes + 1, false}}) {
        const std::string whole = request("player.init");
        const std::string padded = withHead(whole, lines, bytes);
        ASSERT_EQ(padded.find("\r\n\r\n") + 4, bytes);
        Peer peer(server.port());
        ASSERT_TRUE(peer.send(padded));
        const auto said = peer.saidBeforeClosing(SteadyClock::now() + kPromptly);
        ASSERT_TRUE(said.has_value()) << lines << " " << bytes;
        EXPECT_EQ(answered(said), taken) << lines << " " << bytes << " " << said->substr(0, 40);
        if (!taken) {
            EXPECT_TRUE(said->starts_with("HTTP/1.1 431")) << *said;
            EXPECT_TRUE(said->ends_with("the request's head is too large\n")) << *said;
        }
    }

    // A first line that never ends is held to the same bytes.
    Peer endless(server.port());
    ASSERT_TRUE(endless.send("GET /" + std::string(kHeadBytes, 'a')));
    const auto said = endless.saidBeforeClosing(SteadyClock::now() + kPromptly);
    ASSERT_TRUE(said.has_value());
    EXPECT_TRUE(said->starts_with("HTTP/1.1 431")) << *said;
}

TEST_F(Listening, AnEncodedBodyIsRefusedBeforeItIsRead) {
    struct Case {
        const char* path;
        const char* coding;
        bool refused;
    };
    for (const auto& [path, coding, refused] :
         {Case{"/x", "gzip", true}, Case{"/x", "br", true}, Case{"/game/gateway.php", "deflate", true},
          Case{"/router.php", " GZip", true}, Case{"/x", "identity", false}}) {
        // The head promises a body that never comes: only a refusal from the head alone is prompt.
        Peer peer(server.port());
        ASSERT_TRUE(
            peer.send(fmt::format("POST {} HTTP/1.1\r\n{}Content-Encoding: {}\r\n"
                                  "Content-Length: 100000\r\n\r\n",
                                  path, hostLine(server.port()), coding)));
        const auto said = peer.saidBeforeClosing(SteadyClock::now() + kPromptly);
        ASSERT_EQ(said.has_value(), refused) << path << " " << coding;
        if (refused) {
            EXPECT_TRUE(said->starts_with("HTTP/1.1 415")) << *said;
            EXPECT_TRUE(said->ends_with("a request's body may not be encoded\n")) << *said;
        }
    }
    Peer plain(server.port());
    const std::string whole = request("player.init");
    ASSERT_TRUE(plain.send(whole.substr(0, whole.find("\r\n") + 2) + "Content-Encoding: identity\r\n" +
                           whole.substr(whole.find("\r\n") + 2)));
    EXPECT_TRUE(answered(plain.saidBeforeClosing(SteadyClock::now() + kPromptly)));
}

TEST_F(Listening, AFileIsServedWholeOrInOneRange) {
    const auto get = [this](const std::string& range) {
        Peer peer(server.port());
        EXPECT_TRUE(
            peer.send("GET /update/manifest.json HTTP/1.1\r\n" + hostLine(server.port()) + range + "\r\n"));
        return peer.saidBeforeClosing(SteadyClock::now() + kPromptly).value_or("");
    };
    const std::string whole = get("");
    ASSERT_TRUE(whole.starts_with("HTTP/1.1 200")) << whole.substr(0, 40);
    const std::string file = whole.substr(whole.find("\r\n\r\n") + 4);
    ASSERT_GT(file.size(), 20u);

    const std::string part = get("Range: bytes=10-19\r\n");
    EXPECT_TRUE(part.starts_with("HTTP/1.1 206")) << part.substr(0, 40);
    EXPECT_TRUE(part.ends_with("\r\n\r\n" + file.substr(10, 10))) << part;

    // One range, its line padded to just under and just past the bound with zeros before its last byte.
    for (const std::size_t line : {128, 129}) {
        const std::string range = "Range: bytes=10-" + std::string(line - 18, '0') + "19";
        ASSERT_EQ(range.size(), line);
        const std::string said = get(range + "\r\n");
        if (line == 128) {
            EXPECT_TRUE(said.ends_with("\r\n\r\n" + file.substr(10, 10))) << said.substr(0, 40);
        } else {
            EXPECT_TRUE(said.starts_with("HTTP/1.1 416")) << said.substr(0, 40);
            EXPECT_TRUE(said.ends_with("\r\n\r\na request may ask for one range at most\n")) << said;
        }
    }

    std::string many = "Range: bytes=0-";
    for (int range = 1; range < 1000; ++range) many += ",0-";
    for (const std::string& ranges : {std::string("Range: bytes=0-4,10-19"), many}) {
        const std::string said = get(ranges + "\r\n");
        EXPECT_TRUE(said.starts_with("HTTP/1.1 416")) << said.substr(0, 40);
        EXPECT_TRUE(said.ends_with("\r\n\r\na request may ask for one range at most\n"))
            << said.substr(0, 200);
    }
}

TEST_F(Listening, ThousandsOfConnectionsAreHeldAndWhenFullTheOldestUnfinishedMakesRoom) {
    std::vector<std::unique_ptr<Peer>> held;
    held.push_back(std::make_unique<Peer>(server.port()));
    ASSERT_TRUE(held.front()->send("POST /game/gateway.php HTTP/1.1\r\n"));
    // Past its first second, when it may make room.
    std::this_thread::sleep_for(milliseconds(1200));
    const auto opened = SteadyClock::now();
    while (held.size() < kConnections) held.push_back(std::make_unique<Peer>(server.port()));
    ASSERT_LT(SteadyClock::now() - opened, kPromptly);
    expectANewcomerServedAndDropped(*held.front());
    for (std::size_t peer = 1; peer < held.size(); ++peer) EXPECT_TRUE(held[peer]->heldSilently()) << peer;
}

TEST_F(Listening, ACrowdThatHoldsItsConnectionsAndReopensWhatIsClosedLocksNoPlayerOut) {
    constexpr std::size_t kCrowd = 300;
    constexpr int kCalls = 20;
    constexpr auto kInTime = std::chrono::seconds(1);
    constexpr auto kBetweenCalls = milliseconds(300);
    struct Case {
        const char* name;
        std::string start;
        bool trickles;  // a byte a second after its start
    };
    const std::string head =
        "POST /game/gateway.php HTTP/1.1\r\n" + hostLine(server.port()) + "Content-Length: 1000\r\n\r\n";
    for (const auto& [name, start, trickles] :
         {Case{"silent", "", false}, Case{"a head, then its body", head, true}}) {
        std::atomic<bool> stopping = false;
        std::atomic<int> reopened = 0;
        std::atomic<bool> holding = false;
        std::thread crowd([&, start = start, trickles = trickles] {
            const auto open = [&] {
                const int socket = connectToLoopback(server.port());
                ::send(socket, start.data(), start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                return pollfd{socket, POLLIN, 0};
            };
            std::vector<pollfd> peers(kCrowd);
            std::ranges::generate(peers, open);
            holding = true;
            auto nextByte = SteadyClock::now() + std::chrono::seconds(1);
            while (!stopping) {
                if (trickles && SteadyClock::now() >= nextByte) {
                    for (const pollfd& peer : peers) ::send(peer.fd, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    nextByte += std::chrono::seconds(1);
                }
                if (::poll(peers.data(), peers.size(), 100) <= 0) continue;
                for (pollfd& peer : peers) {
                    if (peer.revents == 0) continue;
                    ::close(peer.fd);
                    peer = open();
                    ++reopened;
                }
            }
            for (const pollfd& peer : peers) ::close(peer.fd);
        });
        ASSERT_TRUE(eventually([&holding] { return holding.load(); }));

        // The calls outlast the crowd's first connections, so that it reopens while they are made.
        int inTime = 0;
        for (int call = 0; call < kCalls; ++call) {
            const auto started = SteadyClock::now();
            Peer player(server.port());
            if (player.send(request("player.init")) &&
                answered(player.saidBeforeClosing(started + kInTime)) &&
                SteadyClock::now() - started < kInTime) {
                ++inTime;
            }
            std::this_thread::sleep_for(kBetweenCalls);
        }
        stopping = true;
        crowd.join();
        EXPECT_EQ(inTime, kCalls) << name << "; the crowd reopened " << reopened;
        EXPECT_GT(reopened, 0) << name;
    }
}

TEST_F(Listening, AServerStopsPromptlyWithSlowConnectionsOpen) {
    TempFolder otherHome;
    auto other = std::make_unique<LocalServer>(testOptions(otherHome));
    const SlowCrowd crowd(other->port());
    Peer busy(other->port());
    ASSERT_TRUE(busy.send(request("player.init").substr(0, 40)));

    const auto start = SteadyClock::now();
    other.reset();
    EXPECT_LT(SteadyClock::now() - start, kPromptly);
    EXPECT_TRUE(crowd.all(
        [](const Peer& peer) { return peer.saidBeforeClosing(SteadyClock::now() + kGrace).has_value(); }));
}

// tarvo-server in a process of its own, for what a limit of that process does to it.
class ServerProcess {
public:
    explicit ServerProcess(const TempFolder& home)
        : m_program({buildPath("bin/tarvo-server"), "--port", "0", "--home", home.path()}) {
        // Its first line names the router.
        const auto until = SteadyClock::now() + kGrace;
        while (m_program.output().find('\n') == std::string::npos && SteadyClock::now() < until)
            std::this_thread::sleep_for(milliseconds(10));
        EXPECT_EQ(std::sscanf(m_program.output().c_str(), "http://127.0.0.1:%d/router.php", &port), 1);
    }

    // From now on its address space may grow to `bytes`, and no further.
    void limitAddressSpace(std::size_t bytes) {
        // The soft limit alone, so that it may be raised again.
        rlimit limit{};
        ASSERT_EQ(::prlimit(m_program.pid(), RLIMIT_AS, nullptr, &limit), 0);
        limit.rlim_cur = bytes;
        ASSERT_EQ(::prlimit(m_program.pid(), RLIMIT_AS, &limit, nullptr), 0) << std::strerror(errno);
    }

    // In bytes, as the kernel counts it.
    std::size_t addressSpace() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_program.pid()));
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) << 10;
        }
        ADD_FAILURE() << "no size for the server";
        return 0;
    }

    // Whether a player's form is answered in time; else what the server said.
    testing::AssertionResult answersAForm() const {
        const std::string form =
            "POST /router.php HTTP/1.1\r\n" + hostLine(port) +
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 3\r\n\r\na=1";
        Peer player(port);
        const auto said =
            player.send(form) ? player.saidBeforeClosing(SteadyClock::now() + kPromptly) : std::nullopt;
        if (said && said->starts_with("HTTP/1.1 200") && said->ends_with("\"result\":1}"))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << said.value_or("no reply in time").substr(0, 200);
    }

    int port = 0;

private:
    RunningProgram m_program;
};

// The sanitizers reserve terabytes of address space before the program runs.
#ifndef TARVO_SANITIZED
TEST(LimitedServer, HoldsEveryConnectionInAFewHundredMegabytes) {
    constexpr std::size_t kLimit = std::size_t{512} << 20;
    const TempFolder home;
    ServerProcess server(home);
    server.limitAddressSpace(kLimit);
    std::vector<std::unique_ptr<Peer>> idle;
    while (idle.size() + 1 < kConnections) idle.push_back(std::make_unique<Peer>(server.port));
    // Taken up after every idle one.
    EXPECT_TRUE(server.answersAForm());
    for (std::size_t peer = 0; peer < idle.size(); ++peer) EXPECT_TRUE(idle[peer]->heldSilently()) << peer;
    EXPECT_LT(server.addressSpace(), kLimit);
}

#endif

}  // namespace
}  // namespace tarvo::server
