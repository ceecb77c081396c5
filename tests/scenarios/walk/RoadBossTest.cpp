/*
 * Plays out what can become of a boss met on the road: he is fought, waits while challenge points
 * are restored or bought, or is passed by. The road has the boss on its first step and an enemy on
 * its second; a test marches, and then fights or lets auto battle or the exit button move on. The
 * passed-by cases end in one shared check of requests, figures and agreement with the server. The
 * last test takes no road, but raises a boss on the server and opens his scene directly.
 */
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "server/battle/Bosses.h"
#include "tests/scenarios/walk/Walk.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class RoadBoss : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        // The enemy on the second step gives expectPassedBy() a figure to count.
        setOut({StepEvent::Boss, StepEvent::Enemy});
    }

    void expectPassedBy() {
        until("#m_stepNum" + showing("2/6"));
        // Leaves time for a late boss request or an extra step to show up before the checks.
        wait(1);
        EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
        EXPECT_TRUE(traffic.calls("arena.boss_battle").empty());
        // The one figure left is the enemy of step 2; a boss who stayed would make it two.
        EXPECT_EQ(findAll("GameOpp").size(), 1u);
        for (const Node* lair : findAll("GamePlayBGLayer Sprite@10000")) EXPECT_EQ(lair->opacity(), 0);
        expectInStep();
    }

    void spendChallengePoints() {
        server().editPlayer(uid(), [](JsonValue& player) {
            // Both fields are set together, as an earlier regrow time could give points back
            // before the fight.
            player["user"]["cp"] = 0;
            player["user"]["last_cp_regrow_time"] = drive::kStartTime;
        });
    }

    void untilBossWaits() { until(showing(text("battle_pass_by"))); }
};

TEST_F(RoadBoss, IsFoughtAsThePlayersOwnFind) {
    march();
    untilBossWaits();
    const int points = data("user.cp").asInt();
    fight();
    EXPECT_EQ(traffic.calls("arena.boss_battle").at(0)[2], std::to_string(uid()));
    EXPECT_LT(data("user.cp").asInt(), points);
    runUntil([&] { return isShown(kMainButton) || isShown("GameTreasure"); }, "the victory");
    untilOffered("battle_go");
    EXPECT_FALSE(isShown("GameOpp"));
    expectInStep();
}

TEST_F(RoadBoss, WithoutChallengePointsAsksForAnItemAndWaits) {
    spendChallengePoints();
    march();
    untilBossWaits();
    fight();
    tap("NUIAlertView #m_okBtn");
    EXPECT_GT(data("user.cp").asInt(), 0);
    // Using the item does not start the fight again by itself: one request was sent, and the boss
    // waits for another order.
    EXPECT_EQ(traffic.calls("arena.boss_battle").size(), 1u);
    untilBossWaits();
    expectInStep();
}

TEST_F(RoadBoss, WithoutAnItemOffersChallengePointsForSale) {
    spendChallengePoints();
    march();
    untilBossWaits();
    // The refusal is altered to say that there is no item to use, so that the sale opens instead
    // of the question.
    traffic.spoil("arena.boss_battle",
                  editResponse([](JsonValue& response) { response["data"]["use_item"] = 0; }));
    fight();
    EXPECT_FALSE(isShown("UIAccelerationFeed ControlButton@1001"));
    tap("UIAccelerationFeed ControlButton@1004");
    gone("UIAccelerationFeed");
    EXPECT_GT(data("user.cp").asInt(), 0);
    expectInStep();
}

TEST_F(RoadBoss, MetOnAutoBattleIsPassedEvenIfThatIsSwitchedOff) {
    tap("#m_autoBattle");
    march();
    // Switched off again once the step is under way; the boss of that step must still be passed.
    tap("#m_autoBattle");
    march();
    expectPassedBy();
}

TEST_F(RoadBoss, LeavesTheFieldWhenAutoBattleComesOnDuringTheMarchIn) {
    march();
    gone("NUIEffectsView");
    tap("#m_autoBattle");
    expectPassedBy();
}

TEST_F(RoadBoss, PassedByHandWithAutoBattleOnCostsOneStep) {
    march();
    untilBossWaits();
    tap("#m_autoBattle");
    // Both taps ask to move on, yet just steps 1 and 2 may be sent, not a third.
    tap("#m_ExitBattleBtn");
    expectPassedBy();
}

TEST_F(Walk, ABossFightHasNoRoadAndWaitsForATeamChange) {
    enter();
    JsonValue info;
    server().actAs(uid(), [&](server::Call& call) {
        server::raiseBoss(call.player, 1, 1);
        info["data"] = server::bossArmyData(call.player);
    });
    GamePlayerMgr::sharedPlayer().setBossInfoData(info);
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_BOSS, uid());
    untilOffered("battle_start");
    for (const char* absent : {"#m_stepNum", "#m_autoBattle", "#m_autoFeedState"})
        EXPECT_FALSE(isShown(absent));

    tap("#m_changeTeam");
    tap(kMainButton);
    // The fight's request is held back until the team change is through; sent at once, it could
    // name the old team.
    EXPECT_TRUE(traffic.calls("arena.boss_battle").empty());
    until("NUIEffectsView");
    EXPECT_EQ(traffic.calls("arena.boss_battle").at(0)[1], data("user.embattle.2"));
    until("MainScene");
    expectInStep();
}

}  // namespace
}  // namespace tarvo
