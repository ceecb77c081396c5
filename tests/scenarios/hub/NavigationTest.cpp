#include <algorithm>

#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/MainScene.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

class Navigation : public Veteran {
protected:
    ControlButton* button(LAYER_ID id) const { return find<MainBottom>("MainBottom")->getBtnMenuByTag(id); }
    static LAYER_ID shown() { return GameManager::sharedGameManager().getCurrentLayerID(); }
};

TEST_F(Navigation, TheStripFollowsTheScreenAndMarksIt) {
    EXPECT_EQ(button(LAYER_ID_HANDBOOK), nullptr);
    tap(button(LAYER_ID_SAMURILIST));
    EXPECT_EQ(shown(), LAYER_ID_SAMURILIST);
    EXPECT_FALSE(button(LAYER_ID_SAMURILIST)->isEnabled());
    EXPECT_EQ(textOf(until("#m_TipText")), text("bottomtips1"));

    tap(button(LAYER_ID_HANDBOOK));
    EXPECT_TRUE(button(LAYER_ID_SAMURILIST)->isEnabled());
    EXPECT_FALSE(isShown("#m_TipText"));

    traffic.forget();
    tap(button(LAYER_ID_MAIN));
    EXPECT_TRUE(isShown("UIMainLayer"));
    EXPECT_EQ(button(LAYER_ID_HANDBOOK), nullptr);
    EXPECT_EQ(traffic.calls("friend.get_friends_info").size(), 1u);
    expectInStep();
}

TEST_F(Navigation, AnUnknownIdChangesNothing) {
    for (const int id : {-100, 150, 2500}) find<MainScene>("MainScene")->goToMenu(static_cast<LAYER_ID>(id));
    EXPECT_EQ(shown(), LAYER_ID_MAIN);
    EXPECT_TRUE(isShown("UIMainLayer"));
}

TEST_F(Navigation, AFailedSaveMarksTheEditorAgain) {
    open(LAYER_ID_FQ);
    find<MainScene>("MainScene")->markMenu(LAYER_ID_SAMURI_FORMATION);
    EXPECT_FALSE(button(LAYER_ID_SAMURI_FORMATION)->isEnabled());
    EXPECT_TRUE(button(LAYER_ID_MAIN)->isEnabled());
}

TEST_F(Navigation, EveryScreenIsOfferedAndLeadsHome) {
    const MenuConfig config = MenuConfig::read("menuConfig.plist");
    // The home screen's own buttons, and then whatever their strips lead to.
    std::vector<LAYER_ID> reached{LAYER_ID_MAIN,      LAYER_ID_PVP,     LAYER_ID_LEVELLIST,
                                  LAYER_ID_BOSS_LIST, LAYER_ID_ENDLESS, LAYER_ID_ACHIEVEMENT};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto* strip = config.find(config.menuOf(reached[next]));
        if (!strip) continue;  // the strip of the screen before stays
        EXPECT_EQ(strip->front().layerID, LAYER_ID_MAIN);
        for (const MenuEntry& entry : *strip) {
            EXPECT_NE(text(entry.icon), entry.icon);
            if (std::ranges::count(reached, entry.layerID) == 0) reached.push_back(entry.layerID);
        }
    }
    EXPECT_EQ(reached.size(), LayerName.size() - 1);
}

TEST_F(Navigation, TheTutorialFindsItsButtons) {
    const MenuConfig config = MenuConfig::read("menuConfig.plist");
    const std::pair<LAYER_ID, LAYER_ID> steps[] = {
        {LAYER_ID_MAIN, LAYER_ID_SHOP_LOTTERY_CARD},
        {LAYER_ID_SHOP_LOTTERY_CARD, LAYER_ID_MAIN},
        {LAYER_ID_MAIN, LAYER_ID_SAMURILIST},
        {LAYER_ID_SAMURILIST, LAYER_ID_SAMURISYN},
        {LAYER_ID_SAMURISYN, LAYER_ID_SAMURI_FORMATION},
        {LAYER_ID_SAMURI_FORMATION, LAYER_ID_MAIN},
    };
    for (const auto& [from, to] : steps) {
        const auto* strip = config.find(config.menuOf(from));
        ASSERT_NE(strip, nullptr) << from;
        EXPECT_EQ(std::ranges::count(*strip, to, &MenuEntry::layerID), 1) << from << " to " << to;
    }
}

TEST_F(Navigation, DraggingTheModeStripOpensNothing) {
    drag("MainCenter @1500", "MainCenter @2000");
    wait(1);
    EXPECT_EQ(shown(), LAYER_ID_MAIN);
    tap("MainCenter @1500");
    EXPECT_EQ(shown(), LAYER_ID_LEVELLIST);
}

}  // namespace
}  // namespace tarvo
