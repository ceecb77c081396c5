#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "server/http/Gateway.h"
#include "tests/server/ServerTest.h"
#include "tests/server/WorkFixture.h"

namespace tarvo::server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kPeers = 8;
constexpr const char* kHeaviestCall = "arena.get_pvp_rank_list";
constexpr int kPlayerCalls = 20;
// Far more than the peers need to outlast the player's calls, fair or not; they stop when the player is done.
constexpr int kMostBatches = 2000;
constexpr auto kLongest = std::chrono::seconds(120);
constexpr int kBatchReplySeconds = 120;

// The players of the calls, in the order that the server ran them, read from the line it logs for each.
class ServedCalls {
public:
    ServedCalls() : m_wasVerbose(Log::isVerbose()) {
        Log::setVerbose(true);
        Log::setSink([this](Log::Level, std::string_view line) {
            const std::size_t by = line.rfind(" by ");
            if (!line.starts_with("server: ") || by == std::string_view::npos) return;
            const std::lock_guard lock(m_mutex);
            m_uids.push_back(std::atoi(std::string(line.substr(by + 4)).c_str()));
        });
    }
    ~ServedCalls() {
        Log::setSink({});
        Log::setVerbose(m_wasVerbose);
    }

    std::vector<int> uids() const {
        const std::lock_guard lock(m_mutex);
        return m_uids;
    }

private:
    const bool m_wasVerbose;
    mutable std::mutex m_mutex;
    std::vector<int> m_uids;
};

// Each peer sends batches of the heaviest call, one after another, until told to stop.
class BatchingPeers {
public:
    using Send = std::function<void(const TestClient& peer, const JsonValue& envelope)>;

    BatchingPeers(int port, const Send& send) {
        for (int each = 0; each < kPeers; ++each) {
            TestClient& peer = m_peers.emplace_back(port);
            peer.enter("peer " + std::to_string(each));
            // A batch waits for every other peer's call at each of its own, which under the sanitizers and a
            // busy machine takes longer than the library's time-out; order is what the test reads, not time.
            peer.replySeconds = kBatchReplySeconds;
        }
        const auto until = SteadyClock::now() + kLongest;
        for (TestClient& peer : m_peers) {
            m_threads.emplace_back([this, &peer, until, send] {
                const JsonValue batch = peer.envelope(JsonArray(kMaxCallsInBatch, JsonArray{kHeaviestCall}));
                for (int sent = 0; sent < kMostBatches && !m_stopping && SteadyClock::now() < until; ++sent)
                    send(peer, batch);
            });
        }
    }
    ~BatchingPeers() { stop(); }

    void stop() {
        m_stopping = true;
        m_threads.clear();
    }

    std::vector<int> uids() const {
        std::vector<int> uids;
        for (const TestClient& peer : m_peers) uids.push_back(peer.uid);
        return uids;
    }

private:
    std::vector<TestClient> m_peers;
    std::atomic<bool> m_stopping = false;
    std::vector<std::jthread> m_threads;
};

// How many calls of each peer the server ran between two calls of the player, for each such stretch.
std::vector<std::map<int, int>> peerCallsBetween(const std::vector<int>& served, int player) {
    std::vector<std::map<int, int>> stretches;
    for (const int uid : served) {
        if (uid == player) {
            stretches.emplace_back();
        } else if (!stretches.empty()) {
            ++stretches.back()[uid];
        }
    }
    if (!stretches.empty()) stretches.pop_back();  // after the player's last call nobody was waiting
    return stretches;
}

bool hasServedEach(const std::vector<int>& served, const std::vector<int>& uids) {
    return std::ranges::all_of(uids, [&served](int uid) { return std::ranges::count(served, uid) > 0; });
}

// While the peers send batch after batch, the player makes its calls one after another: each waits for a
// call or two of each peer, never a whole batch.
void expectEachCallServedInTurn(const BatchingPeers::Send& send, int port, int player,
                                const std::function<JsonValue()>& call) {
    const ServedCalls served;
    BatchingPeers peers(port, send);
    const auto start = SteadyClock::now();
    while (!hasServedEach(served.uids(), peers.uids()) && SteadyClock::now() - start < kLongest)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(hasServedEach(served.uids(), peers.uids()));

    for (int each = 0; each < kPlayerCalls; ++each) EXPECT_TRUE(call()["data"].isObject());
    peers.stop();

    // The peers were still sending when the player had done.
    const std::vector<int> order = served.uids();
    ASSERT_NE(order.back(), player);
    const auto stretches = peerCallsBetween(order, player);
    ASSERT_EQ(stretches.size(), static_cast<std::size_t>(kPlayerCalls - 1));
    for (const auto& stretch : stretches) {
        for (const auto& [peer, calls] : stretch) {
            // Served in turn, a peer runs a call or two while the player's call waits, never a whole batch.
            EXPECT_LT(calls, static_cast<int>(kMaxCallsInBatch)) << "peer " << peer;
        }
    }
}

class Fairness : public ServerTest {};

TEST_F(Fairness, AWaitingCallIsServedBeforeAnyBatchThatCameMeanwhileRunsWhole) {
    const auto send = [](const TestClient& peer, const JsonValue& envelope) { peer.send(envelope); };
    expectEachCallServedInTurn(send, server.port(), client.uid,
                               [this] { return client.call(kHeaviestCall); });
}

// The same, with the requests handed to the work as the edge hands them: the turns are taken call by call,
// round the requests that wait, by the work's one thread for them.
class FairnessOfWork : public WorkFixture {};

TEST_F(FairnessOfWork, AWaitingCallIsServedBeforeAnyBatchThatCameMeanwhileRunsWhole) {
    const auto send = [this](const TestClient&, const JsonValue& envelope) {
        answer({Job::Kind::Batch, {}, {}, wrapBody(envelope.toCompact(), aesEncrypt).value()});
    };
    expectEachCallServedInTurn(send, listener.port(), client.uid, [this] {
        return replyOf(answer(batch(client, JsonArray(1, JsonArray{kHeaviestCall}))))["result"][0]["data"];
    });
}

}  // namespace
}  // namespace tarvo::server
