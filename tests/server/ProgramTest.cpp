#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "base/Files.h"
#include "base/Random.h"
#include "tests/server/ServerTest.h"
#include "tests/support/system/Programs.h"

namespace tarvo::server {
namespace {

// A real server hashes a new account's secret in full, which takes seconds under the sanitizers on a busy
// machine; these tests are about what survives a kill, not about time.
constexpr int kReplySeconds = 30;

// tarvo-server as a process, which ends without a chance to tidy up.
class DoomedServer {
public:
    explicit DoomedServer(const TempFolder& home)
        : m_program({buildPath("bin/tarvo-server"), "--port", "0", "--home", home.path()}) {
        // Its first line names the router.
        for (int tries = 0; tries < kPatience && m_program.output().find('\n') == std::string::npos;
             ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(std::sscanf(m_program.output().c_str(), "http://127.0.0.1:%d/router.php", &port), 1);
    }

    void kill() { m_program.kill(); }

    int port = 0;

private:
    static constexpr int kPatience = 1000;
    RunningProgram m_program;
};

TEST(ServerProgram, KilledAfterAReplyItHasKeptTheCallAndTheSession) {
    const TempFolder home;
    std::optional<DoomedServer> server(std::in_place, home);
    TestClient client(server->port);
    client.replySeconds = kReplySeconds;
    client.enter();
    ASSERT_EQ(client.call("tutorial.save_progress", {JsonObject{{"tutorial_name", 1}}}).get("result"), 1);

    server.emplace(home);
    client.moveTo(server->port);
    EXPECT_EQ(client.call("player.init").get("data")["tutorial"]["tutorial_name"], 1);
}

// Orders bought gold and has it paid for, over and over, while a killer strikes at a seeded moment. The
// channel repeats each payment notice until one is answered, and once more besides.
TEST(ServerProgram, KilledAtAnyMomentItKeepsWhatItAnsweredAndCreditsNothingTwice) {
    constexpr int kRounds = 12;
    constexpr int kGoldOfAnOrder = 330;
    const auto pay = [](TestClient& client, const std::string& order) {
        return client.form("/pay_melka.php", {{"order_id", order}, {"amount", "30"}})["result"] == 1;
    };
    const TempFolder home;
    Random dice(11);
    std::optional<DoomedServer> server(std::in_place, home);
    TestClient client(server->port);
    client.replySeconds = kReplySeconds;
    client.enter();
    client.serverMayVanish = true;
    std::vector<std::string> orders;
    for (int round = 0; round < kRounds; ++round) {
        const std::chrono::microseconds delay(dice.between(0, 40'000));
        std::thread killer([&server, delay] {
            std::this_thread::sleep_for(delay);
            server->kill();
        });
        for (bool answered = true; answered;) {
            const JsonValue order = client.call("shop.buy_item", {"2"});
            answered = order["result"] == 1;
            if (answered) orders.push_back(order["tid"].asString());
            answered = answered && pay(client, orders.back());
        }
        killer.join();

        server.emplace(home);
        client.moveTo(server->port);
        for (const std::string& order : orders) {
            ASSERT_TRUE(pay(client, order)) << "order " << order << " of round " << round;
        }
        const JsonValue player = client.call("player.init")["data"];
        EXPECT_EQ(player["user"]["gold_buy"], kGoldOfAnOrder * static_cast<int>(orders.size())) << round;
    }
}

TEST(ServerProgram, SaysWhyItCannotStart) {
    const TempFolder home;
    const LocalServer running(testOptions(home));
    writeFileAtomically(home / "cut.json", "{");
    writeFileAtomically(home / "odd.json", R"({"generals": [{"sid": 9}]})");

    const std::string cases[][3] = {
        {"--port", std::to_string(running.port()), "cannot listen"},
        {"--player", home / "absent.json", "absent.json"},
        {"--player", home / "cut.json", "cut.json"},
        {"--player", home / "odd.json", "starting player"},
    };
    for (const auto& [option, value, reason] : cases) {
        const ProgramResult result =
            runProgram({buildPath("bin/tarvo-server"), "--home", home.path(), option, value});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace tarvo::server
