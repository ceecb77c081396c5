/*
 * Runs the stage list from tab to chapter page to selected stage to battle. Entering builds the
 * index and opens the story tab; each tab opens at its last chapter, and each page selects its
 * last stage. That selection fills the details and is what the start button uses. A tab without
 * stages clears it.
 */
#include "Classes/Scenes/Level/UILevelList.h"

#include <fmt/core.h>

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Text.h"

namespace tarvo {
namespace {

constexpr int kStoryType = 1;

}  // namespace

void UILevelList::bind(Binder& b) {
    b.member("m_tabs", m_tabs);
    b.member("m_prevChaptorBtn", m_prevChaptorBtn);
    b.member("m_nextChaptorBtn", m_nextChaptorBtn);
    b.member("m_chaptorTitle", m_chaptorTitle);
    b.member("m_chaptorView", m_chaptorView);
    b.member("m_LevelListPane", m_LevelListPane);
    b.member("m_emptyHint", m_emptyHint);
    b.member("m_details", m_details);
    b.member("m_levelTitle", m_levelTitle);
    b.member("m_levelDesc", m_levelDesc);
    b.member("m_rewardPane", m_rewardPane);
    b.member("m_progressBar", m_progressBar);
    b.member("m_progressLbl", m_progressLbl);
    b.member("m_StartBattleBtn", m_StartBattleBtn);
    b.control("onShowLevelList", &UILevelList::onShowLevelList);
    b.control("onScrollFormationGroup", &UILevelList::onScrollFormationGroup);
    b.control("onStartBattle", &UILevelList::onStartBattle);
}

void UILevelList::onEnter() {
    // The layer can be entered more than once, but the bar is made only the first time.
    if (!m_progressTimer) m_progressTimer = addProgressBar(*m_progressBar, "ui_level_p_inline.png");
    m_stageDict = indexReachedStages();
    logStageDict(m_stageDict);
    openTab(kStoryType);
}

// Does nothing before the layer is on stage. The tab opens at its last chapter, which need not be
// the one holding this stage.
void UILevelList::showSpecialChaptor(int stageId) {
    if (!isOnStage() || stageProgress(stringForInt(stageId)).isNull()) return;
    openTab(getUnitByID(&DatModule::stagelist, stageId)["stagetype"].parseInt());
}

void UILevelList::onShowLevelList(Object* tab) {
    openTab(as<Node>(tab)->tag());
}

void UILevelList::openTab(int stageType) {
    // A tab's tag is its stage type. The open tab is disabled, so it cannot be pressed again.
    for (auto* tab : m_tabs->childrenOfType<ControlButton>()) tab->setEnabled(tab->tag() != stageType);
    // openChapters looks up this type, so it must be set first. A type with no reached stages gets
    // an empty list there.
    m_curStageType = stageType;
    const auto& chapters = openChapters();
    m_emptyHint->setVisible(chapters.empty());
    m_details->setVisible(!chapters.empty());
    m_StartBattleBtn->setEnabled(!chapters.empty());
    if (chapters.empty()) {
        showNoStages();
    } else {
        showChaptorContent(chapters.size() - 1);
    }

    GameManager& game = GameManager::sharedGameManager();
    // Until the tutorial is done, this starts its phase each time a tab is opened.
    if (!game.isTutorialDoneBykey(TutorialKey::Battle)) {
        game.startTutorialPhase(TutorialKey::Battle, TutorialStep::StageTip);
    }
}

void UILevelList::onScrollFormationGroup(Object* button) {
    // The page is unsigned: one before page 0 wraps round to a huge number, so the single test
    // below stops both ends.
    const std::size_t page = button == m_nextChaptorBtn.get() ? m_page + 1 : m_page - 1;
    if (page < openChapters().size()) showChaptorContent(page);
}

void UILevelList::showNoStages() {
    // Without a selection onStartBattle returns early, so a stage from the former tab cannot be
    // started.
    m_selectedNode = nullptr;
    m_LevelListPane->clear();
    m_prevChaptorBtn->setVisible(false);
    m_nextChaptorBtn->setVisible(false);
    m_chaptorTitle->setString("stage_none_title");
}

void UILevelList::showChaptorContent(std::size_t page) {
    const auto& chapters = openChapters();
    m_page = page;
    m_prevChaptorBtn->setVisible(page > 0);
    m_nextChaptorBtn->setVisible(page + 1 < chapters.size());

    const JsonValue& chapter = getUnitByID(&DatModule::chapter, chapters[page].id);
    m_chaptorTitle->setString(chapter["chapter_name"].asString());
    m_chaptorView->setPicture(fmt::format("ui/chapter_{}.png", chapter["picture"].asString()));

    m_LevelListPane->clear();
    for (const std::string& stageId : chapters[page].stageIds) {
        auto* cell =
            LayoutReaderHelper::createLayer<LevelNode>("node_levelList", this, m_LevelListPane->size());
        if (!cell) continue;
        m_LevelListPane->appendChild(cell);
        cell->revalidate(getUnitByID(&DatModule::stagelist, stageId));
        // Selects the chapter's last stage, which the scroll to the end then brings into view.
        if (stageId == chapters[page].stageIds.back()) onShowLevelDropList(*cell);
    }
    m_LevelListPane->setScrollEnd();
}

void UILevelList::onShowLevelDropList(LevelNode& cell) {
    // The old cell is reset before the new one is lit, so choosing the same cell twice still
    // leaves it selected.
    if (m_selectedNode) setItemNorm(*m_selectedNode);
    m_selectedNode = &cell;
    setItemSelected(cell);
    showStageDetails(cell.stageId());
}

void UILevelList::showStageDetails(const std::string& stageId) {
    const JsonValue& stage = getUnitByID(&DatModule::stagelist, stageId);
    m_levelTitle->setString(stage["name"].asString());
    m_levelDesc->setString(stage["stagedesc"].asString());
    for (auto* target : m_rewardPane->childrenOfType<ItemCard>()) {
        // Each card's tag picks its column in the stage row: tag 2 shows the item in "targetid2".
        target->showItem(stage[jointStringAndInt("targetid", target->tag())].asString());
    }

    const int step = stageProgress(stageId)["step"].asInt();
    const int steps = stage["block"].parseInt();
    m_progressLbl->setString(fmt::format("{}:{}/{}", getString("stage_progress"), step, steps));
    // Step 3 of 5 gives 60. A stage with no blocks shows 0 instead of dividing by zero.
    m_progressTimer->setPercentage(steps > 0 ? static_cast<float>(100.0 * step / steps) : 0);
}

void UILevelList::onStartBattle() {
    if (!m_selectedNode) return;
    const int stageId = leadingInt(m_selectedNode->stageId());
    GameManager& game = GameManager::sharedGameManager();
    game.hideTutorial();
    // The stage and the mode are stored before the scene is started, so they are already in place
    // when it runs.
    GamePlayerMgr::sharedPlayer().setPVEStageID(stageId);
    GamePlayerMgr::sharedPlayer().setPVEIsEndless(false);
    game.runSceneWithID(SCENE_ID_PVE, stageId);
}

}  // namespace tarvo
