/*
 * Checks that rewards are paid once, when due, and wait when there is no room for them. Progress
 * comes from real calls or from arrange, which edits the player directly, and days pass by moving
 * the clock and logging in again. The tests then claim through the client and compare counters,
 * balances and refusal codes.
 */
#include "base/Clock.h"
#include "server/rules/Events.h"
#include "server/rules/Goods.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

constexpr int kVipTooLow = 50901;

class Rewards : public ServerTest {
protected:
    // Looks the goal up by id in the list that the method returns; an id not listed gives an empty
    // value.
    JsonValue goal(const std::string& method, int id) {
        const JsonValue goals = succeed(method);
        for (const JsonValue& entry : goals.asArray()) {
            if (entry["id"] == id) return entry;
        }
        return {};
    }

    // Zero days means a second login on the same day.
    void logInAfterDays(int days) {
        Clock::advance(days * kSecondsPerDay);
        client.enter();
    }
};

TEST_F(Rewards, AnAchievementPaysOnceAndOnlyWhenReached) {
    const int gold = user()["gold"].asInt();
    succeed("achievement.bonus", {"101"});
    EXPECT_EQ(user()["gold"], gold + 30);
    EXPECT_EQ(goal("achievement.get", 101).get("status"), 2);

    EXPECT_EQ(refusal("achievement.bonus", {"101"}), kAlreadyClaimed.code);
    EXPECT_EQ(refusal("achievement.bonus", {"104"}), kNotYetEarned.code);
    EXPECT_EQ(refusal("achievement.bonus", {"7"}), kUnknownId.code);
    // Goal 401 advances through play in the next test; asking for its completion outright is
    // refused.
    EXPECT_EQ(refusal("achievement.complete", {"401"}), kBadArgument.code);
}

TEST_F(Rewards, CraftsAndArenaFightsCountTowardsTheirGoals) {
    std::vector<std::string> twins;
    // The purge names generals by uid, so two uids sharing sid 501 are collected; at() throws if
    // there are fewer.
    for (const auto& [uid, general] : tree()["samurai"].asObject()) {
        if (general["sid"] == 501) twins.push_back(uid);
    }
    succeed("samurai.purge", {twins.at(0), twins.at(1)});
    succeed("samurai.merge", {generalOf(301), JsonArray(1, generalOf(502))});
    succeed("pack.compose", {"101", "1"});
    const std::string opponent = succeed("arena.get_pvp_enemy")["user"]["uid"].toCompact();
    const JsonValue battle = succeed("arena.pvp_battle", {user()["embattle"]["1"], opponent});
    ASSERT_EQ(battle["result"]["status"], 1);

    for (const int id : {401, 501, 601, 701}) EXPECT_EQ(goal("achievement.get", id).get("current"), 1) << id;
    for (const int id : {2, 3}) EXPECT_EQ(goal("dailymission.get", id).get("current"), 1) << id;
}

TEST_F(Rewards, MissionsStartAnewEachDayWhileAchievementsAddUp) {
    for (int day = 1; day <= 2; ++day) {
        EXPECT_EQ(refusal("dailymission.bonus", {"3"}), kNotYetEarned.code);
        arrange([](Player& player) { player.count(event::kMerge, 2); });
        // Two merges are counted, but the mission stops at its target of 1.
        EXPECT_EQ(goal("dailymission.get", 3).get("current"), 1);
        succeed("dailymission.bonus", {"3"});
        EXPECT_EQ(refusal("dailymission.bonus", {"3"}), kAlreadyClaimed.code);
        EXPECT_EQ(goal("dailymission.get", 6).get("current"), 1);
        // The achievement has no daily reset: it reads 2 on the first day and 4 on the second.
        EXPECT_EQ(goal("achievement.get", 501).get("current"), 2 * day);
        logInAfterDays(1);
    }
}

TEST_F(Rewards, TheLoginGiftComesOnceADayAndStartsOverEachMonth) {
    EXPECT_EQ(user()["is_get_daily_bonus"], 0);
    const int coin = user()["coin"].asInt();

    logInAfterDays(2);
    EXPECT_EQ(user()["is_get_daily_bonus"], 0);
    // The flag turns 1 only at the second login of a day, yet the coins below rise by a single
    // 5000.
    logInAfterDays(0);
    EXPECT_EQ(user()["is_get_daily_bonus"], 1);
    EXPECT_EQ(user()["month_login_days"], 2);
    EXPECT_EQ(user()["coin"], coin + 5000);

    // A year on is usually the same month again, so comparing month numbers alone would carry the
    // count on to 3.
    logInAfterDays(365);
    EXPECT_EQ(user()["month_login_days"], 1);
}

TEST_F(Rewards, TheBoxKeepsGeneralsThatFindNoRoom) {
    arrange([](Player& player) {
        player.tree["tmppack"] = JsonObject();
        // Leaves room for exactly one of the two generals sent below.
        player.user()["samurai_max"] = static_cast<int>(player.generals().size()) + 1;
        for (const Goods& goods : parseGoods("501,502,1001:2")) sendToRewardBox(player, goods);
    });
    EXPECT_EQ(refusal("tmppack.get_all_samurai"), kVipTooLow);
    arrange([](Player& player) { player.user()["vip"] = 103; });

    // Read before claiming, since the entry then leaves the box.
    const std::string first = tree()["tmppack"].asObject().begin()->first;
    succeed("tmppack.get_all_samurai");
    // Three entries went in and one general fitted, so the other general and the item stack
    // remain.
    ASSERT_EQ(tree()["tmppack"].size(), 2u);
    EXPECT_EQ(refusal("tmppack.get", {first}), kAlreadyClaimed.code);
    EXPECT_EQ(refusal("tmppack.get_all_samurai"), kNoRoomForGenerals.code);

    // Items need no room among the generals, so only the second general is left, and claiming it
    // singly fails too.
    succeed("tmppack.get_all_items");
    ASSERT_EQ(tree()["tmppack"].size(), 1u);
    EXPECT_EQ(refusal("tmppack.get", {tree()["tmppack"].asObject().begin()->first}), kNoRoomForGenerals.code);
}

}  // namespace
}  // namespace tarvo::server
