/*
 * Moves between screens with the bottom strip and the home screen's buttons, and checks that the
 * strip, the current layer id and the visible screen agree. One test explores all the routes from
 * home by itself; others read the menu file directly, including files that offer no menu.
 */
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>

#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/MainScene.h"
#include "base/Files.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

class Navigation : public Veteran {
protected:
    // Null when the present strip has no button for that screen, which the tests use to tell one
    // strip from another.
    ControlButton* button(LAYER_ID id) const { return find<MainBottom>("MainBottom")->getBtnMenuByTag(id); }
    static LAYER_ID shown() { return GameManager::sharedGameManager().getCurrentLayerID(); }
};

TEST_F(Navigation, TheStripFollowsTheScreenAndMarksIt) {
    EXPECT_EQ(button(LAYER_ID_HANDBOOK), nullptr);
    tap(button(LAYER_ID_SAMURILIST));
    EXPECT_EQ(shown(), LAYER_ID_SAMURILIST);
    // The strip marks the current screen by disabling its button.
    EXPECT_FALSE(button(LAYER_ID_SAMURILIST)->isEnabled());
    EXPECT_EQ(textOf(until("#m_TipText")), text("bottomtips1"));

    tap(button(LAYER_ID_HANDBOOK));
    EXPECT_TRUE(button(LAYER_ID_SAMURILIST)->isEnabled());
    EXPECT_FALSE(isShown("#m_TipText"));

    // Clears the earlier calls, so the count below covers only the trip home.
    traffic.forget();
    tap(button(LAYER_ID_MAIN));
    EXPECT_TRUE(isShown("UIMainLayer"));
    EXPECT_EQ(button(LAYER_ID_HANDBOOK), nullptr);
    EXPECT_EQ(traffic.calls("friend.get_friends_info").size(), 1u);
    expectInStep();
}

TEST_F(Navigation, AnUnknownIdChangesNothing) {
    // None of these ids has a screen, and the cast lets them through, so goToMenu itself has to
    // ignore them.
    for (const int id : {-100, 150, 2500}) find<MainScene>("MainScene")->goToMenu(static_cast<LAYER_ID>(id));
    EXPECT_EQ(shown(), LAYER_ID_MAIN);
    EXPECT_TRUE(isShown("UIMainLayer"));
}

TEST_F(Navigation, AFailedSaveMarksTheEditorAgain) {
    tap(button(LAYER_ID_SAMURI_FORMATION));
    traffic.spoil("player.set_embattle", refuse(40038));
    // Leaving the editor saves the formation first. The refusal keeps the player there, so the
    // mark that the tap moved has to return to the editor's button.
    tap(button(LAYER_ID_MAIN));
    EXPECT_EQ(alertText(), text("error_40038"));
    tap("NUIAlert ControlButton");
    EXPECT_EQ(shown(), LAYER_ID_SAMURI_FORMATION);
    EXPECT_FALSE(button(LAYER_ID_SAMURI_FORMATION)->isEnabled());

    // The refusal was for one call only; this save succeeds and the way home is free.
    tap(button(LAYER_ID_MAIN));
    EXPECT_TRUE(isShown("UIMainLayer"));
}

// Every screen has a way there by touch from the home screen, and the bar's home button leads back from it.
TEST_F(Navigation, EveryScreenIsReachedByTouchAndLeadsHome) {
    // Maps each screen found to the taps that lead there from home. Home needs none.
    std::map<int, std::vector<std::string>> routes{{LAYER_ID_MAIN, {}}};
    std::deque<int> unvisited{LAYER_ID_MAIN};
    while (!unvisited.empty()) {
        const int screen = unvisited.front();
        unvisited.pop_front();
        // Each route starts from home, so the walk returns there before it replays the next one.
        if (shown() != LAYER_ID_MAIN) tap(button(LAYER_ID_MAIN));
        ASSERT_TRUE(isShown("UIMainLayer")) << "from " << screen;
        for (const std::string& step : routes[screen]) tap(step);
        ASSERT_EQ(shown(), screen);
        EXPECT_EQ(alertText(), "") << "at " << screen;

        std::vector<std::pair<std::string, int>> ways;
        for (const char* strip : {"MainBottom", "MainCenter"}) {
            for (Node* next : findAll(fmt::format("{} ControlButton", strip))) {
                // A label that still starts like this is a text key that was not translated.
                EXPECT_THAT(textOf(next), testing::Not(testing::StartsWith("btm_btn_")));
                // The selector is stored rather than the node, because the route is replayed
                // later, when the strip has been changed in between.
                ways.emplace_back(fmt::format("{} @{}", strip, next->tag()), next->tag());
            }
        }
        // Added by hand because the search of the two strips does not cover it, and only when it
        // is visible.
        if (isShown("#m_achieveBtn")) ways.emplace_back("#m_achieveBtn", LAYER_ID_ACHIEVEMENT);
        for (const auto& [selector, next] : ways) {
            // The first route found is kept. Screens are taken from the front of the queue, so
            // that is also one with the fewest taps, and no screen is visited twice.
            if (routes.contains(next)) continue;
            routes[next] = routes[screen];
            routes[next].push_back(selector);
            unvisited.push_back(next);
        }
    }
    // One entry of LayerName has no screen to reach; home itself is counted, as it is in routes
    // from the start.
    EXPECT_EQ(routes.size(), LayerName.size() - 1);
    expectInStep();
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
        // Exactly one button per step: with none the tutorial would be stuck, and with two its
        // target would be ambiguous.
        EXPECT_EQ(std::ranges::count(*strip, to, &MenuEntry::layerID), 1) << from << " to " << to;
    }
}

TEST_F(Navigation, DraggingTheModeStripOpensNothing) {
    // The drag begins on a button, yet must not count as a press of it. The tap that follows shows
    // that the same button does work.
    drag("MainCenter @1500", "MainCenter @2000");
    wait(1);
    EXPECT_EQ(shown(), LAYER_ID_MAIN);
    tap("MainCenter @1500");
    EXPECT_EQ(shown(), LAYER_ID_LEVELLIST);
}

TEST_F(Bare, AMenuFileThatCannotBeReadOffersNothing) {
    allowMissing();
    const TempFolder folder;
    writeFileAtomically(folder / "garbled.plist", "<plist><dict><key>LAYER_ID_MAIN</key>");
    // This one is well formed, but gives a string where a menu is expected, so it must end up as
    // empty as the missing and the broken file.
    writeFileAtomically(folder / "unlisted.plist",
                        "<plist><dict><key>LAYER_ID_MAIN</key><string>btm_btn_home</string></dict></plist>");
    for (const std::string& file :
         {folder / "missing.plist", folder / "garbled.plist", folder / "unlisted.plist"}) {
        const MenuConfig config = MenuConfig::read(file);
        EXPECT_EQ(config.find(MenuConfig::kRootMenu), nullptr) << file;
        EXPECT_EQ(config.menuOf(LAYER_ID_SHOP), "") << file;
    }
}

}  // namespace
}  // namespace tarvo
