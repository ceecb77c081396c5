/*
 * Climbs the endless tower from a floor set on the server, by hand and on auto, then buys a try,
 * loses the gold from a reply and looks at milestone prizes. The cases agree on three tries: one
 * run leaves 2, and a third run leaves 0.
 */
#include "Classes/Utilites/DatModule.h"
#include "tests/scenarios/modes/Modes.h"

namespace tarvo {
namespace {

class TowerScreen : public Modes {
protected:
    void startOn(int floor) {
        // The tower goes on above the last cleared floor: startOn(9) stores 8.
        arrange([&](server::Player& player) { player.hidden["tower"]["cleared"] = floor - 1; });
        visit(LAYER_ID_ENDLESS);
        tap("#m_StartBattleBtn");
    }

    void fightFloor() {
        pressMainButton();
        pressMainButton();
    }
};

TEST_F(TowerScreen, EachBattleClimbsOneFloorByHandAndOnAuto) {
    startOn(9);
    fightFloor();
    fightFloor();
    playUntil(kMainButton);
    tap("#m_autoBattle");
    tap(kMainButton);
    // Floors 9 and 10 were fought by hand, 11 and 12 on auto. Step 13 showing means four battles
    // are done and 12 is the highest floor cleared.
    until("#m_stepNum\"13\"");
    // Auto is switched off before leaving, so that no fifth battle begins.
    tap("#m_autoBattle");
    withdrawTo("EndLessLayer");

    EXPECT_EQ(traffic.calls("infstage.battle").size(), 4u);
    EXPECT_EQ(textOf("#m_max_Total"), "12");
    EXPECT_EQ(textOf("#m_now_figNum"), "2");
    EXPECT_EQ(textOf("#m_figPrize"), "20");
    expectInStep();
}

TEST_F(TowerScreen, AfterTheLastDefeatATryCanBeBought) {
    // Two tries are used already, so the defeat on floor 95 takes the last one.
    arrange([](server::Player& player) { player.count("tower_try", 2); });
    startOn(95);
    fightFloor();
    returnTo("EndLessLayer");
    EXPECT_EQ(textOf("#m_now_figNum"), "0");

    const int gold = data("user.gold").asInt();
    tap("#m_StartBattleBtn");
    tap("NUIAlertView #m_okBtn");
    until("#m_now_figNum\"1\"", 1);
    EXPECT_EQ(data("user.gold"), gold - 20);
    expectInStep();
}

TEST_F(TowerScreen, ABoughtTryWhoseReplyLacksTheGoldLeavesThePurse) {
    arrange([](server::Player& player) {
        player.count("tower_try", 3);
        player.hidden["tower"]["last_inf_time"] = player.world().now();
    });
    visit(LAYER_ID_ENDLESS);
    const int gold = data("user.gold").asInt();
    // Without base_data the game still counts the bought try but keeps its old gold. The server
    // has taken the price, so this case does not end with expectInStep().
    traffic.spoil("infstage.buy_count",
                  editResponse([](JsonValue& response) { response.erase("base_data"); }));
    tap("#m_StartBattleBtn");
    tap("NUIAlertView #m_okBtn");
    until("#m_now_figNum\"1\"", 1);
    EXPECT_EQ(data("user.gold"), gold);
}

TEST_F(TowerScreen, AMilestoneShowsItsPrizeIfTheTableHasOne) {
    visit(LAYER_ID_ENDLESS);
    tap("EndLessLayer @10");
    EXPECT_EQ(textOf("#m_FightPrize #m_ItemName"), text("item_name_5010"));
    tap("#onClosePrizeItem");
    EXPECT_FALSE(isShown("#m_FightPrize"));

    // With the panel closed and the table gone, a milestone has no prize to show and must open
    // nothing.
    DatModule::sharedDatModule().uldropbase = nullptr;
    tap("EndLessLayer @3");
    EXPECT_FALSE(isShown("#m_FightPrize"));
}

}  // namespace
}  // namespace tarvo
