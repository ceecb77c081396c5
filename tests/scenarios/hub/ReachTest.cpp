// Every menu screen is reached from home by taps alone, and the home button leads back.
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/Scenario.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

class Reach : public Veteran {
protected:
    static LAYER_ID shown() { return GameManager::sharedGameManager().getCurrentLayerID(); }

    void pressBottom(LAYER_ID id) {
        Node* button = find<MainBottom>("MainBottom")->getBtnMenuByTag(id);
        if (!button) fail(fmt::format("the bottom strip offers no {}", static_cast<int>(id)));
        tap(button);
    }
};

// How a player gets to each screen: the home screen's own buttons, then the strip that each brings up.
struct Way {
    LAYER_ID screen;
    std::vector<std::string> taps;  // selectors, or "bottom N" for the strip's button of screen N
    const char* shows;              // the class of the screen
};

const Way kWays[] = {
    {LAYER_ID_SAMURILIST, {"bottom 200"}, "UISamuriList"},
    {LAYER_ID_SAMURI_STRENGTH, {"bottom 200", "bottom 300"}, "UISamuriList"},
    {LAYER_ID_SAMURISYN, {"bottom 200", "bottom 400"}, "UISamuriSyn"},
    {LAYER_ID_SAMURI_EVO, {"bottom 200", "bottom 500"}, "UISamuriSyn"},
    {LAYER_ID_SAMURI_FORMATION, {"bottom 1400"}, "UISamuriFormation"},
    {LAYER_ID_EQUIP, {"bottom 200", "bottom 2300"}, "UIEquipment"},
    {LAYER_ID_HANDBOOK, {"bottom 200", "bottom 2200"}, "GeneralHandBookLayer"},
    {LAYER_ID_SHOP, {"bottom 600"}, "UIStore"},
    {LAYER_ID_SHOP_LOTTERY_CARD, {"bottom 1000"}, "UILotteryCard"},
    {LAYER_ID_PROP, {"bottom 1200"}, "UIProps"},
    {LAYER_ID_FRIENDLIST, {"bottom 700"}, "UIFriendList"},
    {LAYER_ID_FRIEND_APPLY_LIST, {"bottom 700", "bottom 800"}, "UIFriendList"},
    {LAYER_ID_RECOMMEND, {"bottom 700", "bottom 1800"}, "UIRecommend"},
    {LAYER_ID_INFO, {"bottom 900"}, "UIAchievement"},
    {LAYER_ID_DAILYREWARD, {"bottom 900", "bottom 2100"}, "HUDDailyReward"},
    {LAYER_ID_REWARDBOX, {"bottom 900", "bottom 1300"}, "UIRewardBox"},
    {LAYER_ID_FQ, {"bottom 900", "bottom 1900"}, "UIAnoncement"},
    {LAYER_ID_ACHIEVEMENT, {"#m_achieveBtn"}, "UIAchievement"},
    {LAYER_ID_PVP, {"MainCenter @1100"}, "UIPVPInfo"},
    {LAYER_ID_RANK, {"MainCenter @1100", "bottom 1600"}, "UILeaderBorad"},
    {LAYER_ID_LEVELLIST, {"MainCenter @1500"}, "UILevelList"},
    {LAYER_ID_BOSS_LIST, {"MainCenter @2000"}, "UIBossList"},
    {LAYER_ID_ENDLESS, {"MainCenter @2400"}, "EndLessLayer"},
};

TEST_F(Reach, EveryMenuScreenByTapsAndBackHome) {
    std::vector<LAYER_ID> reached;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.shows);
        for (const std::string& step : way.taps) {
            if (step.starts_with("bottom ")) {
                pressBottom(static_cast<LAYER_ID>(std::stoi(step.substr(7))));
            } else {
                tap(until(step));
            }
        }
        runUntil([&] { return shown() == way.screen; }, "the screen");
        until(way.shows);
        EXPECT_EQ(alertText(), "");
        reached.push_back(way.screen);

        pressBottom(LAYER_ID_MAIN);
        runUntil([] { return shown() == LAYER_ID_MAIN; }, "home");
        until("UIMainLayer");
    }
    // Every id but none and home itself.
    EXPECT_EQ(reached.size(), LayerName.size() - 2);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
