/*
 * Plays the arena as the veteran against the local server: two wins with a withdrawal and an
 * exchange, a defeat, and a greeting sent from the ranking. The helpers of Modes carry the game
 * through each fight, and each case ends with expectInStep().
 */
#include "engine/widgets/TableView.h"
#include "tests/scenarios/modes/Modes.h"

namespace tarvo {
namespace {

using ArenaScreen = Modes;

TEST_F(ArenaScreen, FightsInARowEarnARankAndAScoreReward) {
    visit(LAYER_ID_PVP);
    EXPECT_EQ(textOf("#m_curRank"), "Rank:——");
    EXPECT_FALSE(isShown("#m_battleRecordPane"));

    tap("#m_startBattle");
    pressMainButton();
    pressMainButton();
    withdrawTo("UIPVPInfo");
    EXPECT_EQ(textOf("#m_summary"), "2W 0L 0D");
    // The second wait for @1 passes only if the record starts again after its last line.
    for (const char* line : {"@1", "@2", "@1"}) {
        until(std::string("#m_battleRecordPane ") + line, 4);
        gone(std::string("#m_battleRecordPane ") + line, 5);
    }

    const int coin = data("user.coin").asInt();
    tap("#m_exchangePane @4 MenuItemImage");
    until("#m_exchangePane " + showing(text("pvp_exchange2")), 1);
    EXPECT_EQ(data("user.coin"), coin + 2000);
    expectInStep();
}

TEST_F(ArenaScreen, ADefeatLeadsBackToTheArena) {
    arrange([](server::Player& player) { player.score = 5000; });
    visit(LAYER_ID_PVP);
    tap("#m_startBattle");
    pressMainButton();
    returnTo("UIPVPInfo");
    // The defeat costs 5 of the 5000 points arranged above.
    EXPECT_EQ(textOf("#m_curScore"), "Score:4995");
    expectInStep();
}

TEST_F(ArenaScreen, AnAskedPlayerStaysAskedWhenTheRowIsRecycled) {
    visit(LAYER_ID_RANK);
    auto* table = find<TableView>("UILeaderBorad TableView");
    const std::string champion = textOf("PvpListNode #m_pName");
    const std::size_t buttons = findAll("#onSayHello").size();
    tap("#onSayHello");
    wait(1);
    EXPECT_EQ(traffic.calls("friend.send").at(0)[1], champion);
    EXPECT_EQ(findAll("#onSayHello").size(), buttons - 1);

    // Scrolling to the far end takes the champion's row out of view. On the way back it is filled
    // anew, so the button would return if only the old row knew of the greeting.
    table->setContentOffset(table->maxOffset());
    EXPECT_FALSE(isShown(showing(champion)));
    table->setContentOffset(table->minOffset());
    EXPECT_EQ(findAll("#onSayHello").size(), buttons - 1);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
