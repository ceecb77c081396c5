#include "tests/scenarios/walk/Walk.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class RoadBoss : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        setOut({StepEvent::Boss, StepEvent::Enemy});
    }

    void expectPassedBy() {
        until("#m_stepNum" + showing("2/6"));
        wait(1);
        EXPECT_THAT(stepsSent(), ElementsAre(1, 2));
        EXPECT_TRUE(traffic.calls("arena.boss_battle").empty());
        EXPECT_EQ(findAll("GameOpp").size(), 1u);
        for (const Node* lair : findAll("GamePlayBGLayer Sprite@10000")) EXPECT_EQ(lair->opacity(), 0);
        expectInStep();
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
    server().editPlayer(uid(), [](JsonValue& player) {
        player["user"]["cp"] = 0;
        player["user"]["last_cp_regrow_time"] = drive::kStartTime;
    });
    march();
    untilBossWaits();
    fight();
    tap("NUIAlertView #m_okBtn");
    EXPECT_GT(data("user.cp").asInt(), 0);
    EXPECT_EQ(traffic.calls("arena.boss_battle").size(), 1u);
    untilBossWaits();
    expectInStep();
}

TEST_F(RoadBoss, MetOnAutoBattleIsPassedEvenIfThatIsSwitchedOff) {
    tap("#m_autoBattle");
    march();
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
    tap("#m_ExitBattleBtn");
    expectPassedBy();
}

}  // namespace
}  // namespace tarvo
