#include "Classes/Utilites/DatModule.h"
#include "base/Clock.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "server/battle/Bosses.h"
#include "tests/scenarios/modes/Modes.h"

namespace tarvo {
namespace {

class BossList : public Modes {
protected:
    void challenge() {
        tap("#onChallenge");
        pressMainButton();
        returnTo("UIBossList");
    }
};

TEST_F(BossList, ABossIsWoundedThenKilledAndItsRewardCollected) {
    arrange([](server::Player& player) { server::raiseBoss(player, 5, 40); });
    visit(LAYER_ID_BOSS_LIST);
    challenge();
    EXPECT_LT(find<ProgressBar>("BossListNode ProgressBar")->percentage(), 100);
    expectInStep();

    arrange([](server::Player& player) { player.hidden["boss"]["general"]["hp"] = 1; });
    challenge();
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
    const Ref<SpriteFrame> first = find<Sprite>("#m_adpane Sprite")->frame();
    wait(5);
    EXPECT_NE(find<Sprite>("#m_adpane Sprite")->frame(), first);
}

TEST_F(BossList, MissingPostersGeneralsAndHealthShowEmpty) {
    DatModule::sharedDatModule().bossbase = nullptr;
    traffic.spoil("arena.get_boss_center", editResponse([](JsonValue& response) {
                      response["data"] = JsonObject();
                      response["data"]["boss_info"]["boss"]["expire_time"] = Clock::seconds() + 60;
                  }));
    visit(LAYER_ID_BOSS_LIST);
    EXPECT_FALSE(isShown("#m_adpane Sprite"));
    EXPECT_EQ(find("#m_pName")->displayedText(), "");
    EXPECT_EQ(find<ProgressBar>("BossListNode ProgressBar")->percentage(), 0);
}

}  // namespace
}  // namespace tarvo
