// A player's call while peers without a valid token post the game server's login form: a refused form must
// cost the world's turn nothing, however much it carries. The peers take the machine's time, and the edge's,
// whatever they send, so the reference is the same call while the same bodies go to a path with no route.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/Figure.h"
#include "server/LocalServer.h"
#include "tests/server/TestClient.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::bench {
namespace {

constexpr int kPeers = 64;
// Each peer's pause between two forms: together they send more than a thousand a second, which would have
// kept the world busy for seconds in every second.
constexpr auto kPause = std::chrono::milliseconds(50);
// A record of JSON numbers, which cost the turn about a millisecond for each 10 KiB when it was read there.
constexpr std::size_t kRecordBytes = std::size_t{64} << 10;

std::string badForm() {
    std::string body = "select_token=a+guess&player_data=[0";
    while (body.size() < kRecordBytes) body += ",0";
    return body + "]";
}

struct Target {
    std::string path;
    int status;  // of each answer
};

// Each peer posts the form, one after another, until told to stop.
class FormingPeers {
public:
    FormingPeers(int port, int peers, const Target& target) {
        for (int each = 0; each < peers; ++each) {
            m_threads.emplace_back([this, port, target, body = badForm()] {
                while (!m_stopping) {
                    httplib::Client http("127.0.0.1", port);
                    const auto reply = http.Post(target.path, body, "application/x-www-form-urlencoded");
                    if (!reply || reply->status != target.status) m_failed = true;
                    std::this_thread::sleep_for(kPause);
                }
            });
        }
    }
    ~FormingPeers() { stop(); }

    void stop() {
        m_stopping = true;
        m_threads.clear();
    }

    bool failed() const { return m_failed; }

private:
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_failed = false;
    std::vector<std::jthread> m_threads;
};

template <const Target& target>
void callWhileFormsArrive(benchmark::State& state) {
    TempFolder home;
    server::LocalServer server(
        {.home = home.path(), .package = buildPath("package/"), .seed = 1, .throwaway = true});
    server::TestClient client(server.port());
    client.enter();
    FormingPeers forming(server.port(), kPeers, target);
    for (auto _ : state) {
        if (!client.call("shop.get_item_shop")["data"].isObject())
            state.SkipWithError("a call was not answered");
    }
    forming.stop();
    if (forming.failed()) state.SkipWithError("a peer's form was not answered");
}

const Target kGameForm{"/game/", 200};
const Target kNowhere{"/nowhere", 404};

const Figure kBadForms({"a call while 64 peers send /game/ forms with a bad token",
                        callWhileFormsArrive<kGameForm>},
                       {"the same while they send them to no route", callWhileFormsArrive<kNowhere>}, 1.5);

}  // namespace
}  // namespace tarvo::bench
