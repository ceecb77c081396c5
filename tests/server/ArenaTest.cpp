/*
 * Plays the arena, its bosses and the tower through game calls, with arrange setting scores and
 * progress that would take many fights to reach. Arena fights need an opponent dealt beforehand,
 * and tower battles need a move first. Fights are really fought, so where the outcome is open a
 * test reads it from the reply and checks either side. Days pass only by advancing the clock.
 */
#include "base/Clock.h"
#include "server/battle/Bosses.h"
#include "server/core/Call.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

constexpr int kNotYourOpponent = 31002;
constexpr int kTriesRemain = 32001;

class Arena : public ServerTest {
protected:
    JsonValue team() const { return user()["embattle"]["1"]; }
    // The uid is turned into text because the calls take it as a string argument.
    std::string dealtOpponent() { return succeed("arena.get_pvp_enemy")["user"]["uid"].toCompact(); }
    JsonValue standing() { return succeed("arena.get_pvp_info"); }
};

TEST_F(Arena, OnlyTheDealtOpponentCanBeFoughtAndOnlyOnce) {
    const std::string opponent = dealtOpponent();
    // Asking again deals the same opponent, so a player cannot ask until a weaker one comes.
    EXPECT_EQ(dealtOpponent(), opponent);
    EXPECT_EQ(refusal("arena.pvp_battle", {team(), std::to_string(client.uid)}), kNotYourOpponent);
    succeed("arena.pvp_battle", {team(), opponent});
    EXPECT_EQ(refusal("arena.pvp_battle", {team(), opponent}), kNotYourOpponent);
}

TEST_F(Arena, TwoAccountsFightAndOnlyTheAttackerPays) {
    TestClient other(server.port());
    other.enter("other");
    server.actAs(other.uid, [](Call& call) { call.player.score = 9000; });
    arrange([&](Player& player) {
        player.score = 8000;
        // Planting the opponent makes the deal below return the other account.
        player.hidden["arena"]["opponent"] = other.uid;
    });
    const int points = user()["cp"].asInt();
    // The other account was dealt nobody, so its attack is refused, and the last check shows that
    // it cost no cp.
    EXPECT_EQ(other.call("arena.pvp_battle", {team(), std::to_string(client.uid)})["result"], 0);

    const bool won = succeed("arena.pvp_battle", {team(), dealtOpponent()})["result"]["status"] == 1;
    const JsonValue defender = other.call("arena.get_pvp_info")["data"];
    EXPECT_EQ(standing()[won ? "wins" : "losses"], 1);
    EXPECT_EQ(defender[won ? "losses" : "wins"], 1);
    // A lost defence costs five points, 9,000 to 8,995; a won one leaves the score alone.
    EXPECT_EQ(defender["score"], won ? 8995 : 9000);
    EXPECT_EQ(user()["cp"], points - 1);
    EXPECT_EQ(other.tree["user"]["cp"], points);
}

TEST_F(Arena, AScoreRewardMustBeEarnedAndIsGivenOnce) {
    EXPECT_EQ(refusal("arena.exchange_pvp_score_bonus", {"1"}), kNotYetEarned.code);
    arrange([](Player& player) { player.score = 20; });
    succeed("arena.exchange_pvp_score_bonus", {"1"});
    EXPECT_EQ(refusal("arena.exchange_pvp_score_bonus", {"1"}), kAlreadyClaimed.code);
}

TEST_F(Arena, OnlyADayWithAFightEarnsTheRanksPrize) {
    succeed("arena.pvp_battle", {team(), dealtOpponent()});
    const std::size_t waiting = tree()["tmppack"].size();
    for (int day = 0; day < 2; ++day) {
        Clock::advance(kSecondsPerDay);
        // The prize arrives with a call made on the new day, so the standing is asked for before
        // counting. The first day pays for the fight; the second follows a day without one, and
        // the count stays at one more than before.
        standing();
        EXPECT_EQ(tree()["tmppack"].size(), waiting + 1);
    }
}

TEST_F(Arena, TheLeaderboardRanksByScoreAndPlacesThePlayer) {
    arrange([](Player& player) { player.score = 100'000; });
    const JsonValue board = succeed("arena.get_pvp_rank_list");
    const JsonValue& list = board["list"];
    ASSERT_GT(list.size(), 1u);
    EXPECT_EQ(list[0]["uid"], client.uid);
    EXPECT_EQ(list[0]["score"], 100'000);
    for (std::size_t place = 0; place < list.size(); ++place) {
        EXPECT_EQ(list[place]["rank"], static_cast<int>(place) + 1);
        if (place > 0) {
            // Equal scores are allowed next to each other, though their ranks still count on by
            // one.
            EXPECT_LE(list[place]["score"].asInt(), list[place - 1]["score"].asInt());
        }
    }
    EXPECT_FALSE(board["top_3"].empty());

    arrange([](Player& player) { player.score = 1; });
    const JsonValue after = succeed("arena.get_pvp_rank_list")["list"];
    EXPECT_NE(after[0]["uid"], client.uid);
}

TEST_F(Arena, RivalFriendsMeetBossesThatFleeInTime) {
    const JsonValue bosses = succeed("arena.get_boss_center")["friend_list"];
    ASSERT_FALSE(bosses.empty());
    const std::string owner = bosses[0]["uid"].toCompact();
    succeed("arena.get_boss_info", {owner});
    // Exactly at the end of its lifetime the boss is already gone.
    Clock::advance(kBossLifetime);
    EXPECT_EQ(refusal("arena.get_boss_info", {owner}), kBossIsGone.code);
    EXPECT_EQ(refusal("arena.exchange_boss_battle_winner_bonus", {"1"}), kAlreadyClaimed.code);
}

class Tower : public Arena {
protected:
    int triesLeft() { return succeed("infstage.get_init_data")["infstage_data"]["inf_times"].asInt(); }

    // Marks the floor below as cleared, so that the move leads to the wanted floor. The battle
    // needs that move before it.
    JsonValue fightOn(int floor) {
        arrange([&](Player& player) { player.hidden["tower"]["cleared"] = floor - 1; });
        succeed("infstage.move");
        return succeed("infstage.battle", {team(), JsonObject()});
    }
};

TEST_F(Tower, AMilestonesPrizeIsForItsFirstClearing) {
    EXPECT_TRUE(fightOn(10).has("battle_bonus"));
    // The second call sets cleared back to 9, and still no prize comes: the prize is remembered
    // apart from the progress.
    EXPECT_FALSE(fightOn(10).has("battle_bonus"));
    EXPECT_NE(refusal("infstage.battle", {team(), JsonObject()}), 0);
}

TEST_F(Tower, ThreeDefeatsEndTheDay) {
    EXPECT_EQ(refusal("infstage.buy_count"), kTriesRemain);
    // Losing on floor 95 drops the player to 91. Each round sets the progress back to 94, so all
    // three defeats happen on 95.
    for (int lost = 0; lost < 3; ++lost) EXPECT_EQ(fightOn(95)["infstage_data"]["data"]["floor"], 91);
    EXPECT_EQ(refusal("infstage.move"), kNoTriesLeft.code);
    Clock::advance(kSecondsPerDay);
    EXPECT_EQ(triesLeft(), 3);
}

TEST_F(Tower, AFloorWithoutStaminaWaitsForARecoveryItem) {
    arrange([](Player& player) { player.user()["sp"] = 1; });
    // Instead of an enemy, the reply asks for the item; one is then spent, and the repeated move
    // finds its enemy.
    EXPECT_EQ(succeed("infstage.move").get("use_item"), 1);
    const int items = tree()["pack"][stackOf(1001)]["num"].asInt();
    succeed("infstage.use_sp_restore");
    EXPECT_EQ(tree()["pack"][stackOf(1001)]["num"], items - 1);
    EXPECT_GT(user()["sp"].asInt(), 1);
    EXPECT_TRUE(succeed("infstage.move").has("enemy_team"));
}

// The tower's screen counts down to the device's midnight.
TEST_F(Tower, TriesReturnAtTheLocalMidnight) {
    constexpr int kSecondsLeft = 4 * 60 * 60;
    // The sign in a POSIX time zone is reversed, so this is eight hours ahead of UTC.
    SteppedClock::useTimeZone("CST-8");  // where it is eight in the evening
    EXPECT_EQ(standing()["bonus_time"], kSecondsLeft);
    fightOn(95);
    Clock::advance(kSecondsLeft - 1);
    // One defeat leaves two tries, and they stay at two until the last second before midnight.
    EXPECT_EQ(triesLeft(), 2);
    Clock::advance(1);
    EXPECT_EQ(triesLeft(), 3);
}

}  // namespace
}  // namespace tarvo::server
