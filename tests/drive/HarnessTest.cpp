// What every scenario relies on.
#include "Classes/Manager/HttpNetworkManager.h"
#include "base/Clock.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

class Harness : public SignedIn {};

TEST_F(Harness, AnEditedPlayerReachesTheGameAndOutlastsARestart) {
    editPlayer([](JsonValue& player) { player["user"]["gold"] = 77; });
    EXPECT_EQ(data("user.gold"), 77);
    restart();
    EXPECT_EQ(data("user.gold"), 77);
    expectInStep();
}

TEST_F(Harness, AFaultHitsOnlyTheRequestsThatItIsAbout) {
    const auto goldOfAReply = [this] {
        // The reply writes into this local, so the frame below has to deliver it before the
        // function returns.
        JsonValue gold;
        HttpNetworkManager::requestPlayerInit(
            {create<Object>(), [&gold](const CallReply& reply) { gold = reply.data()["user"]["gold"]; }});
        frame();
        return gold;
    };
    // Drops what was recorded so far, so that the count of 2 below covers these calls alone.
    traffic.forget();
    traffic.spoil("stage.move", HttpFault::unreachable(), kEveryTime);
    traffic.spoil("player.init",
                  editResponse([](JsonValue& response) { response["data"]["user"]["gold"] = -5; }));

    // The edited reply serves one request; the next gets the stored gold again.
    EXPECT_EQ(goldOfAReply(), -5);
    EXPECT_EQ(goldOfAReply(), data("user.gold"));
    EXPECT_EQ(traffic.calls("player.init").size(), 2U);
}

TEST_F(Harness, FramesAddUpToWholeSeconds) {
    const std::int64_t before = Clock::microseconds();
    // A rounding slip would add up here: frames of a sixtieth cut to 16666 microseconds would fall
    // 7200 short in 180 seconds.
    wait(180);
    EXPECT_EQ(Clock::microseconds() - before, 180'000'000);
}

}  // namespace
}  // namespace tarvo
