/*
 * Checks the stage list: which chapter and stage it opens on, how paging and tabs change the
 * cells, and what the start button hands to the battle. The fixture waits at the title, so a test
 * can edit the player before openList enters the game. The last tests lay the defeat popup over
 * the list and follow its buttons to other screens.
 */
#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/Level/UILevelList.h"
#include "Classes/Scenes/Level/UILoseBattle.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageList : public VeteranAtTitle {
protected:
    void openList() {
        enter();
        open(LAYER_ID_LEVELLIST);
    }

    // Reads the ids from the cells themselves, in the order of the rows, so a wrong, extra or
    // missing cell fails the comparison.
    std::vector<std::string> listedStages() const {
        std::vector<std::string> ids;
        for (const LevelNode* cell : findAll<LevelNode>("LevelNode")) ids.push_back(cell->stageId());
        return ids;
    }
};

TEST_F(StageList, OpensOnTheLatestStageAndPagesBackThroughTheChapters) {
    // Stage 1006 has 6 steps, so 3 done gives the label 3/6 and a bar at 50 percent, and leaves
    // the stage without its completed mark.
    editPlayer([](JsonValue& player) { player["stage"]["1006"]["step"] = 3; });
    openList();
    EXPECT_THAT(listedStages(), ElementsAre("1005", "1006"));
    EXPECT_TRUE(isShown("LevelNode[0] #m_completeSpr"));
    EXPECT_FALSE(isShown("LevelNode[1] #m_completeSpr"));
    EXPECT_EQ(textOf("#m_progressLbl"), text("stage_progress") + ":3/6");
    EXPECT_EQ(find<ProgressBar>("#m_progressBar ProgressBar")->percentage(), 50);
    EXPECT_FALSE(isShown("#m_nextChaptorBtn"));

    tap("#m_prevChaptorBtn");
    EXPECT_EQ(textOf("#m_chaptorTitle"), text("chapter_name_1"));
    EXPECT_THAT(listedStages(), ElementsAre("1001", "1002", "1003", "1004"));
    EXPECT_FALSE(isShown("#m_prevChaptorBtn"));

    // Paging forward again selects the latest stage, 1006, and not the first cell of the chapter.
    tap("#m_nextChaptorBtn");
    EXPECT_EQ(textOf("#m_levelDesc"), text("stage_desc_1006"));
}

TEST_F(StageList, StartsTheStageThatWasTapped) {
    openList();
    // Set to true beforehand, so that the false at the end proves that starting a listed stage
    // resets it.
    GamePlayerMgr::sharedPlayer().setPVEIsEndless(true);
    // Picks 1005, as 1006 is already selected when the list opens and would not show that the tap
    // counts.
    tap("LevelNode[0]");
    EXPECT_TRUE(isShown("LevelNode[0] #m_stateSpr"));
    EXPECT_FALSE(isShown("LevelNode[1] #m_stateSpr"));
    EXPECT_EQ(find<ItemCard>("#m_rewardPane ItemCard@2")->getItemIID(), "3011");

    tap("#m_StartBattleBtn");
    until("GameScene");
    EXPECT_EQ(GamePlayerMgr::sharedPlayer().getPVEStageID(), 1005);
    EXPECT_FALSE(GamePlayerMgr::sharedPlayer().getPVEIsEndless());
}

TEST_F(StageList, ReturnsToTheTabOfAStageThatItLists) {
    openList();
    auto* list = find<UILevelList>("UILevelList");
    list->showSpecialChaptor(2001);
    EXPECT_THAT(listedStages(), ElementsAre("2001"));
    // No tab lists this stage, so the list must stay where the call before had put it.
    list->showSpecialChaptor(kEndlessStageId);
    EXPECT_THAT(listedStages(), ElementsAre("2001"));
}

TEST_F(StageList, ATabWithoutStagesStartsNothing) {
    // Stage 2001 is the only one in the second tab, so without it the tab is empty.
    editPlayer([](JsonValue& player) { player["stage"].erase("2001"); });
    openList();
    tap("#m_tabs @2");
    EXPECT_THAT(listedStages(), IsEmpty());
    EXPECT_TRUE(isShown("#m_emptyHint"));

    tap("#m_StartBattleBtn");
    // Leaves time for a battle to begin, which must not happen.
    wait(2);
    EXPECT_TRUE(isShown("UILevelList"));
}

TEST_F(StageList, TheDefeatPopupBlocksTheScreenUntilItIsClosed) {
    openList();
    openPopup<UILoseBattle>(*scene(), "battle_lose");
    // Neither touch may reach the list below: had the tab changed, the description of stage 1006
    // would be gone at the end.
    tap("#m_tabs @2");
    tap(Point{40, 300});
    tap("UILoseBattle #endBattle");
    EXPECT_FALSE(isShown("UILoseBattle"));
    EXPECT_EQ(textOf("#m_levelDesc"), text("stage_desc_1006"));
}

TEST_F(StageList, TheDefeatPopupLeadsToTheScreensThatStrengthenAnArmy) {
    openList();
    for (const LAYER_ID id :
         {LAYER_ID_SAMURISYN, LAYER_ID_SAMURI_EVO, LAYER_ID_SHOP_LOTTERY_CARD, LAYER_ID_SAMURI_FORMATION}) {
        // Opened anew in each round, over whatever screen the last one led to, because following a
        // button closes the popup.
        openPopup<UILoseBattle>(*scene(), "battle_lose");
        tap("UILoseBattle @" + std::to_string(id));
        EXPECT_FALSE(isShown("UILoseBattle"));
        runUntil([id] { return GameManager::sharedGameManager().getCurrentLayerID() == id; }, "the screen",
                 5);
    }
}

}  // namespace
}  // namespace tarvo
