/*
 * Walks stages and fights the armies and bosses met there, calling the services as the client
 * does. What a step brings is fixed beforehand with expectNext; move then reveals it and battle
 * fights it, and only a won battle completes such a step. The boss tests build on the same helpers
 * but start with a boss already raised. A second client joins in where friends are concerned.
 */
#include <algorithm>

#include "base/Clock.h"
#include "server/battle/Bosses.h"
#include "server/battle/Road.h"
#include "server/rules/Friends.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

// The veteran's first stage that is not cleared: six steps of three stamina each.
constexpr int kStage = 1006;
constexpr int kSteps = 6;

class Stages : public ServerTest {
protected:
    JsonValue team() const { return user()["embattle"]["1"]; }
    const JsonValue& progress() const { return tree()["stage"][std::to_string(kStage)]; }

    // Lines up events for the coming steps, which the moves then meet in this order. Without it a
    // test could not know what a step holds.
    void expectNext(const std::vector<StepEvent>& events) {
        arrange([&events](Player& player) { stackEvents(player, events); });
    }
    JsonValue move(int step) { return succeed("stage.move", {std::to_string(kStage), std::to_string(step)}); }
    JsonArray battleArguments(int step, const JsonValue& formation) const {
        return {kStage, step, formation, emptyFormation()};
    }
    JsonValue battle(int step) { return succeed("arena.stage_battle", battleArguments(step, team())); }
    JsonValue weakling() const { return JsonObject{{"1", generalOf(504)}}; }

    // Clears the stage and returns the record of its last battle. Five events are lined up for
    // steps 1 to 5; the sixth gets none, as the last step has an army of its own that must be
    // beaten.
    JsonValue walkToTheEnd() {
        expectNext(std::vector(kSteps - 1, StepEvent::Nothing));
        for (int step = 1; step <= kSteps; ++step) move(step);
        return battle(kSteps);
    }
};

TEST_F(Stages, EachEventBringsWhatTheClientShows) {
    expectNext(
        {StepEvent::Nothing, StepEvent::Friend, StepEvent::Treasure, StepEvent::Boss, StepEvent::Enemy});
    // Five moves at three stamina each make the 15 missing at the end, so the battle itself costs
    // none. The clock stands still, so nothing regrows meanwhile.
    const int stamina = user()["sp"].asInt();
    EXPECT_EQ(move(1).get("event"), 1);

    const JsonValue traveller = move(2).get("friend_info")[0];
    EXPECT_NE(traveller["uid"].parseInt(), 0);
    EXPECT_NE(traveller["uid"].parseInt(), client.uid);
    EXPECT_EQ(move(3).get("bonus_detail")["drop"].size(), 1);

    const JsonValue boss = move(4).get("enemy_data");
    EXPECT_EQ(boss["samurai"][boss["boss"]["embattle_icon"].asString()]["sid"], 403);

    // The boss on step 4 could be left unfought, but an enemy holds the player up: the step stays
    // at 4 until the battle is won.
    const JsonValue enemy = move(5).get("enemy_data");
    EXPECT_EQ(progress()["step"], 4) << "the army is not beaten yet";
    const JsonValue record = battle(5);
    // The army fought must be the one that the move showed, general by general in the same
    // positions.
    for (const auto& [position, general] : enemy.asObject()) {
        EXPECT_EQ(record["opp"]["embattle"][position].parseInt(), general["id"].asInt());
    }
    EXPECT_EQ(progress()["step"], 5);
    EXPECT_EQ(user()["sp"], stamina - 5 * 3);
}

TEST_F(Stages, ClearingGivesExperienceTheAwardOnceAndTheNextStage) {
    const std::string general = generalOf(201);
    const int exp = tree()["samurai"][general]["exp"].asInt();
    const int gold = user()["gold"].asInt();

    const JsonValue record = walkToTheEnd();
    EXPECT_EQ(tree()["samurai"][general]["exp"], exp + record["result"]["exp_add"].asInt());
    EXPECT_EQ(user()["gold"], gold + record["bonus_detail"]["clear"]["900002"].asInt());
    EXPECT_EQ(progress()["status"], 1);

    // Proves that the next stage is open and leaves progress there. Clearing the first stage again
    // must neither reset that progress nor pay the gold a second time.
    succeed("stage.move", {"1007", "1"});
    const JsonValue nextStage = tree()["stage"]["1007"];
    const JsonValue again = walkToTheEnd();
    EXPECT_FALSE(again["bonus_detail"]["clear"].has("900002"));
    EXPECT_EQ(tree()["stage"]["1007"], nextStage);
}

TEST_F(Stages, ADefeatGivesNothingAndTheStepIsWalkedAgain) {
    expectNext({StepEvent::Enemy});
    move(1);
    const JsonValue before = tree();
    const JsonValue record = succeed("arena.stage_battle", battleArguments(1, weakling()));
    EXPECT_EQ(record["result"], JsonValue(JsonObject{{"status", 0}}));
    // The whole tree is compared, so a defeat may change neither experience nor goods nor
    // progress. Step 2 is still ahead, since step 1 was not completed.
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(refusal("stage.move", {"1006", "2"}), kStepIsAhead.code);
}

TEST_F(Stages, NothingIsSkippedOrFoughtTwice) {
    EXPECT_EQ(refusal("stage.move", {"1007", "1"}), kStageIsLocked.code);
    EXPECT_EQ(refusal("stage.move", {"77", "1"}), kUnknownId.code);
    EXPECT_EQ(refusal("stage.move", {"1006", "0"}), kStepIsAhead.code);
    // An earlier stage also has to be walked in order; step 3 cannot be the first.
    EXPECT_EQ(refusal("stage.move", {"1001", "3"}), kStepIsAhead.code);
    EXPECT_EQ(refusal("arena.stage_battle", battleArguments(1, team())), kNoEnemyHere.code);

    expectNext({StepEvent::Enemy});
    move(1);
    // An enemy waits on step 1, so a battle for the last step finds none. Neither this refusal nor
    // the next uses the enemy up: battle(1) still finds it, and only the victory removes it.
    EXPECT_EQ(refusal("arena.stage_battle", battleArguments(kSteps, team())), kNoEnemyHere.code);
    EXPECT_EQ(refusal("arena.stage_battle", battleArguments(1, JsonObject{{"1", "5"}})), kNoSuchGeneral.code);
    battle(1);
    EXPECT_EQ(refusal("arena.stage_battle", battleArguments(1, team())), kNoEnemyHere.code);
}

TEST_F(Stages, TooLittleStaminaIsMadeUpByTheWeakestItem) {
    // Two stamina do not pay for a step of three. The move is still answered as a success, with
    // "use_item" telling whether an item could help; the restore then takes one of five buns and
    // makes 2 + 10 = 12.
    arrange([](Player& player) { player.user()["sp"] = 2; });
    EXPECT_EQ(move(1).get("use_item"), 1);
    succeed("stage.use_sp_restore");
    EXPECT_EQ(user()["sp"], 12);
    EXPECT_EQ(tree()["pack"][stackOf(1001)]["num"], 4);

    arrange([](Player& player) {
        player.user()["sp"] = 0;
        player.tree["pack"] = JsonObject();
    });
    EXPECT_EQ(move(1).get("use_item"), 0);
    EXPECT_EQ(refusal("stage.use_sp_restore"), kNoSuchItem.code);
}

class Bosses : public Stages {
protected:
    // Runs once the fixture is built and its client logged in, which arrange needs, so the player
    // has a boss before each test body starts.
    void SetUp() override {
        arrange([](Player& player) { raiseBoss(player, 1, 5); });
    }
    // Names this client's player as the boss's owner, whoever sends it. Another client can
    // therefore use it to join this player's boss.
    JsonArray hunt(const JsonValue& formation) const { return {formation, std::to_string(client.uid)}; }
    JsonValue ownBoss() { return succeed("arena.get_boss_center").get("boss_info")["boss"]; }
};

TEST_F(Bosses, KeepTheirWoundsUntilTheyFlee) {
    succeed("arena.boss_battle", hunt(weakling()));
    const JsonValue wounded = ownBoss();
    EXPECT_LT(wounded["hp_total"].asInt(), wounded["hp_total_max"].asInt());

    // Meeting a boss while one is still there does not replace it or heal it: the answer equals
    // the wounded one in all its members.
    expectNext({StepEvent::Boss});
    move(1);
    EXPECT_EQ(ownBoss(), wounded);

    Clock::advance(kBossLifetime);
    EXPECT_TRUE(ownBoss().isNull());
    EXPECT_EQ(refusal("arena.boss_battle", hunt(team())), kBossIsGone.code);
}

TEST_F(Bosses, CostChallengePoints) {
    // Without points the battle is not fought but answered with "use_item", like a move without
    // stamina. One restore brings 3 points, from which the battle then takes its cost.
    arrange([](Player& player) { player.user()["cp"] = 0; });
    EXPECT_EQ(succeed("arena.boss_battle", hunt(team())).get("use_item"), 1);
    succeed("arena.use_cp_restore");
    succeed("arena.boss_battle", hunt(team()));
    EXPECT_EQ(user()["cp"], 3 - kBossBattleCost);
}

TEST_F(Bosses, OnlyFriendsMayJoinAndTheyShareTheBonus) {
    TestClient other(server.port());
    other.enter("other");
    const JsonArray joining = hunt(other.tree.get("user")["embattle"]["1"]);
    EXPECT_EQ(other.call("arena.boss_battle", joining).get("data"), kNotAFriendsBoss.code);

    // Both sides of the friendship are settled in one transaction, with the helper taken from the
    // same World as the player.
    arrange([&other](Player& player) {
        Player& helper = player.world().player(other.uid);
        askForFriendship(player, helper);
        acceptFriendship(helper, player);
    });
    const JsonArray listed = other.call("arena.get_boss_center").get("data")["friend_list"].asArray();
    EXPECT_TRUE(
        std::ranges::any_of(listed, [this](const JsonValue& boss) { return boss["uid"] == client.uid; }));
    EXPECT_EQ(other.call("arena.boss_battle", joining).get("data")["result"]["status"], 1);

    EXPECT_TRUE(ownBoss().isNull());
    // The owner did not fight at all here and still has a bonus waiting, just as the friend who
    // won has.
    EXPECT_EQ(succeed("arena.get_boss_center").get("boss_bonus").size(), 1);
    EXPECT_EQ(other.call("arena.get_boss_center").get("data")["boss_bonus"].size(), 1);
}

}  // namespace
}  // namespace tarvo::server
