// The stage list: a tab for each stage type, a page for each chapter, and the button that starts a stage.
#pragma once

#include <vector>

#include "Classes/Scenes/Level/LevelNode.h"
#include "Classes/Scenes/Level/StageIndex.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxHList.h"

namespace tarvo {

class UILevelList final : public LayoutLayer {
public:
    // Opens the tab that holds the stage, if the player has reached it.
    void showSpecialChaptor(int stageId);
    // Selects the cell's stage.
    void onShowLevelDropList(LevelNode& cell);

    Ref<ControlButton> m_StartBattleBtn;

private:
    void bind(Binder& b) override;
    void onEnter() override;

    const std::vector<StageChapter>& openChapters() { return m_stageDict[m_curStageType]; }
    void openTab(int stageType);
    void showChaptorContent(std::size_t page);
    void showNoStages();
    static void setItemNorm(LevelNode& cell) { cell.setSelected(false); }
    static void setItemSelected(LevelNode& cell) { cell.setSelected(true); }
    void showStageDetails(const std::string& stageId);

    void onShowLevelList(Object* tab);
    void onScrollFormationGroup(Object* button);
    void onStartBattle();

    StageDict m_stageDict;
    int m_curStageType = 0;
    std::size_t m_page = 0;
    Ref<LevelNode> m_selectedNode;

    Ref<Node> m_tabs;
    Ref<Node> m_prevChaptorBtn;
    Ref<Node> m_nextChaptorBtn;
    Ref<Label> m_chaptorTitle;
    Ref<Sprite> m_chaptorView;
    Ref<UxHList> m_LevelListPane;
    Ref<Node> m_emptyHint;

    Ref<Node> m_details;
    Ref<Label> m_levelTitle;
    Ref<Label> m_levelDesc;
    Ref<Layer> m_rewardPane;
    Ref<Node> m_progressBar;
    Ref<ProgressBar> m_progressTimer;
    Ref<Label> m_progressLbl;
};

}  // namespace tarvo
