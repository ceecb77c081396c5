/*
 * Takes exploration slots through explore, collect, clear_cd and cancel, moving the clock by hand
 * to stand just before and exactly on the limits.
 */
#include "base/Clock.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

constexpr int kAlreadyExploring = 36001;
constexpr int kNotExploring = 36002;
constexpr int kStillExploring = 36003;
constexpr int kIsleSeconds = 7200;

class Adventure : public ServerTest {};

TEST_F(Adventure, OneSlotRunsAtATimeAndPaysOnceAtItsEnd) {
    EXPECT_EQ(refusal("adventure.explore", {"4"}), kUnknownId.code);
    EXPECT_EQ(refusal("adventure.clear_cd", {"3"}), kNotExploring);
    succeed("adventure.explore", {"3"});
    EXPECT_EQ(succeed("adventure.get").get("3")["status"], 1);
    EXPECT_EQ(refusal("adventure.explore", {"1"}), kAlreadyExploring);

    // At 7,199 seconds the slot still runs; at 7,200 it pays, so the end itself counts as
    // finished.
    Clock::advance(kIsleSeconds - 1);
    EXPECT_EQ(refusal("adventure.collect", {"3"}), kStillExploring);
    Clock::advance(1);
    EXPECT_EQ(succeed("adventure.collect", {"3"}).get("bonus").size(), 1U);
    EXPECT_EQ(refusal("adventure.collect", {"3"}), kNotExploring);
}

TEST_F(Adventure, FinishingEarlyCostsAGoldForEachWholeMinute) {
    arrange([](Player& player) { player.user()["gold"] = 1; });
    succeed("adventure.explore", {"3"});
    // With 120 seconds left the price is two gold, more than the player has. One second later only
    // one whole minute is left, and the single gold covers it.
    Clock::advance(kIsleSeconds - 120);
    EXPECT_EQ(refusal("adventure.clear_cd", {"3"}), kNotEnoughGold.code);
    Clock::advance(1);
    succeed("adventure.clear_cd", {"3"});
    EXPECT_EQ(user()["gold"], 0);
    succeed("adventure.collect", {"3"});
}

TEST_F(Adventure, TriesRunOutAndReturnTheNextDay) {
    for (int trip = 0; trip < 2; ++trip) {
        succeed("adventure.explore", {"3"});
        // Cancelling frees the slot but does not give the try back, so the third trip meets
        // kNoTriesLeft.
        succeed("adventure.cancel", {"3"});
    }
    EXPECT_EQ(refusal("adventure.explore", {"3"}), kNoTriesLeft.code);
    Clock::advance(kSecondsPerDay);
    succeed("adventure.explore", {"3"});
}

}  // namespace
}  // namespace tarvo::server
