// A player's call while others send the heaviest call: batches may make it wait at most twice as long.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/Figure.h"
#include "server/LocalServer.h"
#include "tests/server/TestClient.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::bench {
namespace {

constexpr int kPeers = 8;
constexpr int kCallsInBatch = 16;
constexpr const char* kHeaviestCall = "arena.get_pvp_rank_list";
constexpr int kPlayerCalls = 60;
constexpr double kPercentile = 0.9;

using SteadyClock = std::chrono::steady_clock;

// The 90th percentile of the player's calls, in milliseconds, while each peer sends `callsInBatch` at a time.
double playerPercentile(int callsInBatch) {
    // Declared before the server, so the folder is removed only after the server has stopped.
    TempFolder home;
    server::LocalServer server(
        {.home = home.path(), .package = buildPath("package/"), .seed = 1, .throwaway = true});
    server::TestClient player(server.port());
    player.enter();
    // The list is filled before any thread starts: growing it later would move the clients that
    // the threads hold by reference.
    std::vector<server::TestClient> peers;
    for (int each = 0; each < kPeers; ++each) {
        peers.emplace_back(server.port());
        peers.back().enter("peer " + std::to_string(each));
    }

    std::atomic<bool> done = false;
    // Declared after the peers and the flag, so the threads are joined before what they refer to
    // is destroyed.
    std::vector<std::jthread> sending;
    for (server::TestClient& peer : peers) {
        sending.emplace_back([&peer, &done, callsInBatch] {
            // The message is built once for each thread, so the loop spends its time sending. With
            // callsInBatch at 1 it is still a batch, of a single call.
            const JsonValue batch = peer.envelope(JsonArray(callsInBatch, JsonArray{kHeaviestCall}));
            while (!done) peer.send(batch);
        });
    }
    std::vector<double> milliseconds;
    for (int call = 0; call < kPlayerCalls; ++call) {
        const auto start = SteadyClock::now();
        const bool answered = player.call("player.init")["data"].isObject();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        if (!answered) {
            // Set before the throw, because unwinding joins the threads and they run until they
            // see it.
            done = true;
            throw std::runtime_error("a call was not answered");
        }
    }
    done = true;
    // Clearing the list joins each thread, which first finishes the batch it is sending.
    sending.clear();
    std::ranges::sort(milliseconds);
    // For 60 calls the index is 0.9 * 59 = 53.1, cut to 53: the 54th fastest call, with six slower
    // ones above it.
    return milliseconds[static_cast<std::size_t>(kPercentile * (milliseconds.size() - 1))];
}

// Each of the two values comes from a server and clients of its own, so neither run leaves load
// for the other. If single calls give 10 ms, batches may give up to 20.
const Reading kFairness(
    "a call while 8 peers send batches of the rank list",
    [] {
        return Measure{.name = "a call while 8 peers send 16-call batches, 90th percentile",
                       .value = playerPercentile(kCallsInBatch),
                       .reference = "while they send the calls one by one",
                       .referenceValue = playerPercentile(1),
                       .unit = "ms"};
    },
    2);

}  // namespace
}  // namespace tarvo::bench
