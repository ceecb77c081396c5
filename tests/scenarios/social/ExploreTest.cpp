/*
 * Plays the exploration screen and its reward popup as a user would, tapping nodes by selector and
 * reading their labels back. The Explore tests run a trip from its start through the countdown to
 * the find, or cut it short with gold, and compare the screen with the player's data. The Reward
 * tests open the popup directly, without a trip.
 */
#include "Classes/Constants/Tag.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/Boss/RewardPopup.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr int kRoad = 1;
constexpr int kIsle = 3;

class Explore : public Veteran {
protected:
    void SetUp() override {
        Veteran::SetUp();
        tap("#onExplore");
        until("ExploreLayer");
    }

    static std::string in(int slot, const std::string& selector) {
        return "ExploreListItem@" + std::to_string(slot) + " " + selector;
    }
    static std::string button(int slot) { return in(slot, "#m_pExploreBtn"); }
    bool isEnabled(int slot) const { return find<ControlButton>(button(slot))->isEnabled(); }

    // Needs a slot whose trip is running. The same button that starts a trip and collects its find
    // then asks about finishing it, and the alert's OK confirms.
    void finishAtOnce(int slot) {
        tap(button(slot));
        tap("NUIAlertView #m_okBtn");
    }
};

TEST_F(Explore, AnExplorationCountsDownAndBringsAFind) {
    EXPECT_EQ(textOf(in(kRoad, "#m_remainTimeLabel")), "00:10:00");
    tap(button(kRoad));
    EXPECT_EQ(textOf(in(kRoad, "#m_LeaveNum")), "4");
    EXPECT_FALSE(isEnabled(kIsle));
    EXPECT_TRUE(isShown("#m_CountDownTime"));

    // A trip of 600 seconds has about 55 left after this, where finishing costs 0 gold; the bonus
    // must then appear within the 60 allowed.
    skip(545);
    frame();
    EXPECT_EQ(textOf(in(kRoad, "#m_useGodsNum")), "0");
    until(in(kRoad, showing(text("boss_getbonus"))), 60);
    tap(button(kRoad));
    EXPECT_NE(find<ItemCard>("RewardPopup ItemCard")->getItemName(), "");
    gone("RewardPopup", 10);

    EXPECT_TRUE(isEnabled(kIsle));
    EXPECT_EQ(textOf(in(kRoad, "#m_exploringText")), text("adv_str_1"));
    EXPECT_FALSE(isShown("#m_CountDownTime"));
    expectInStep();
}

TEST_F(Explore, GoldFinishesAtOnceAndTripsRaiseTheLevel) {
    const int gold = data("user.gold").asInt();
    // The first trip leaves the level at 1 and the second raises it, so the effect may show in the
    // second round alone. Both rounds pay 119, which makes 238.
    for (const bool levelsUp : {false, true}) {
        tap(button(kIsle));
        wait(2);
        EXPECT_EQ(textOf(in(kIsle, "#m_useGodsNum")), "119");
        finishAtOnce(kIsle);
        tap(button(kIsle));
        EXPECT_EQ(isShown(in(kIsle, "@" + std::to_string(Tag::Effect))), levelsUp);
        gone("RewardPopup", 10);
    }
    EXPECT_EQ(data("user.gold"), gold - 2 * 119);
    EXPECT_EQ(textOf(in(kIsle, "#m_LevelNum")), "2");

    tap(button(kIsle));
    EXPECT_EQ(alertText(), text("error_10008"));
    expectInStep();
}

TEST_F(Explore, ASlotRedrawnAsIdleStopsItsCountdown) {
    tap(button(kRoad));
    // Server and reply must agree that slot 1 is idle, although the screen is still counting down.
    server().editPlayer(uid(), [](JsonValue& player) { player["adventure"]["1"]["status"] = 0; });
    traffic.spoil("adventure.clear_cd", editResponse([](JsonValue& response) {
                      const JsonValue idle = JsonObject{{"1", JsonObject{{"status", 0}}}};
                      response = JsonObject{{"result", 1}, {"base_data", JsonObject{{"adventure", idle}}}};
                  }));
    finishAtOnce(kRoad);
    // Passes the moment when the first countdown would have ended, so one left running would
    // change the label.
    skip(600);
    frame();
    EXPECT_EQ(textOf(in(kRoad, "#m_exploringText")), text("adv_str_1"));
}

TEST_F(Explore, OnlyATouchBesideThePanelCloses) {
    const Rect panel = find("ExploreLayer @100")->boundsInWorld();
    traffic.forget();
    // Touches the panel every 60 units along one edge, to catch a gap that lets a touch through.
    for (float x = panel.origin.x + 20; x < panel.origin.x + panel.size.width; x += 60) {
        tap(Point{x, panel.origin.y + 20});
    }
    EXPECT_TRUE(isShown("UIMainLayer"));
    EXPECT_TRUE(isShown("ExploreLayer"));
    tap(Point{20, 50});
    EXPECT_FALSE(isShown("ExploreLayer"));
    EXPECT_THAT(traffic.calls(), testing::IsEmpty());
}

class Reward : public Bare {};

TEST_F(Reward, AnEmptyBonusOpensNoPopup) {
    RewardPopup::show(JsonObject());
    EXPECT_FALSE(isShown("RewardPopup"));
}

TEST_F(Reward, ThePopupClosesAlsoWithoutItsEffect) {
    allowMissing();
    // Without this data the popup has no effect to wait for, yet it must still go away.
    DatModule::sharedDatModule().efflab = JsonValue();
    RewardPopup::show(JsonObject{{"1001", 2}});
    EXPECT_TRUE(isShown("RewardPopup"));
    gone("RewardPopup", 10);
}

}  // namespace
}  // namespace tarvo
