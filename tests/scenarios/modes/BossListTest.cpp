/*
 * Plays the boss list: a boss found on the road, wounded, killed and rewarded, then a friend's
 * boss, the posters and a nearly empty reply. Only the first case makes its own boss. Since
 * challenge() ends back at the list, the health bar and the recorded calls can be read right after
 * it.
 */
#include "Classes/Utilites/DatModule.h"
#include "base/Clock.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "server/battle/Road.h"
#include "tests/scenarios/modes/Modes.h"

namespace tarvo {
namespace {

class BossList : public Modes {
protected:
    // The next stage's first step meets a boss, who is passed by and so waits in the list.
    void findBossOnTheRoad() {
        // The event is stacked before the stage starts, so that the first step draws it.
        arrange([](server::Player& player) { server::stackEvents(player, {server::StepEvent::Boss}); });
        visit(LAYER_ID_LEVELLIST);
        tap("#m_StartBattleBtn");
        pressMainButton();
        // The same button leaves the stage in withdrawTo(), so the tap must wait until its text
        // offers to pass by.
        until("#m_ExitBattleBtn " + showing(text("battle_pass_by")));
        tap("#m_ExitBattleBtn");
        until(std::string(kMainButton) + " " + showing(text("battle_go")));
        withdrawTo("UILevelList");
    }

    void challenge(bool withTheSecondTeam = false) {
        tap("#onChallenge");
        playUntil(kMainButton);
        // The team is changed on the battle screen, before the press that starts the fight.
        if (withTheSecondTeam) tap("#m_changeTeam");
        pressMainButton();
        returnTo("UIBossList");
    }

    float health() const { return find<ProgressBar>("BossListNode ProgressBar")->percentage(); }
};

TEST_F(BossList, ABossFoundOnTheRoadIsWoundedThenKilledAndItsRewardCollected) {
    findBossOnTheRoad();
    visit(LAYER_ID_BOSS_LIST);
    EXPECT_EQ(health(), 100);
    challenge(true);
    // The first fight must leave some health, or the second would have nothing to kill.
    EXPECT_GT(health(), 0);
    EXPECT_LT(health(), 100);
    expectInStep();

    challenge();
    const auto fights = traffic.calls("arena.boss_battle");
    ASSERT_EQ(fights.size(), 2u);
    for (const JsonValue& fight : fights) EXPECT_EQ(fight[2], std::to_string(uid()));
    EXPECT_EQ(textOf("BossListNode[-1] #m_LastKillerName"), "Veteran");
    tap("#onGetReward");
    until("RewardPopup", 1);
    gone("RewardPopup", 10);
    EXPECT_FALSE(isShown("#onGetReward"));
    expectInStep();
}

TEST_F(BossList, AFriendsBossIsFoughtUnderTheFriendsUid) {
    visit(LAYER_ID_BOSS_LIST);
    challenge();
    EXPECT_NE(traffic.calls("arena.boss_battle").at(0)[2].parseInt(), uid());
    expectInStep();
}

TEST_F(BossList, PostersTakeTurns) {
    visit(LAYER_ID_BOSS_LIST);
    // The reference keeps the first frame alive, so a later frame cannot take its address and
    // compare equal.
    const Ref<SpriteFrame> first = find<Sprite>("#m_adpane Sprite")->frame();
    wait(5);
    EXPECT_NE(find<Sprite>("#m_adpane Sprite")->frame(), first);
}

TEST_F(BossList, MissingPostersGeneralsAndHealthShowEmpty) {
    DatModule::sharedDatModule().bossbase = nullptr;
    traffic.spoil("arena.get_boss_center", editResponse([](JsonValue& response) {
                      response["data"] = JsonObject();
                      // The boss keeps a single key, an end 60 seconds ahead. The name and the
                      // health are absent, so they must read as empty and 0.
                      response["data"]["boss_info"]["boss"]["expire_time"] = Clock::seconds() + 60;
                  }));
    visit(LAYER_ID_BOSS_LIST);
    EXPECT_FALSE(isShown("#m_adpane Sprite"));
    EXPECT_EQ(find("#m_pName")->displayedText(), "");
    EXPECT_EQ(find<ProgressBar>("BossListNode ProgressBar")->percentage(), 0);
}

}  // namespace
}  // namespace tarvo
