/*
 * Shows one stage of the list and passes a press on to the list that holds it. revalidate fills
 * the cell from a stage row and keeps the id, which the list reads back through stageId. The cell
 * does not mark itself when pressed: the list decides and calls setSelected.
 */
#include "Classes/Scenes/Level/LevelNode.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Level/StageIndex.h"
#include "Classes/Scenes/Level/UILevelList.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr int kStatusCleared = 1;

}  // namespace

void LevelNode::bind(Binder& b) {
    b.member("m_levelName", m_levelName);
    b.member("m_levelDiffStages", m_levelDiffStages);
    b.member("m_levelCost", m_levelCost);
    b.member("m_completeSpr", m_completeSpr);
    b.member("m_photo", m_photo);
    b.member("m_stateSpr", m_stateSpr);
    b.member("m_button", m_button);
    b.control("onPressNode", &LevelNode::onPressNode);
}

void LevelNode::revalidate(const JsonValue& stage) {
    m_stageId = stage["id"].asString();
    showPhoto(stage["lastbossid"].parseInt());
    m_levelName->setString(getString(stage["name"].asString()));
    m_levelDiffStages->setString(getString("stage_level") + ":" + stage["stagelevel"].asString());
    m_levelCost->setString(getString("stage_spcost") + ":" + stage["persp"].asString());
    m_completeSpr->setVisible(stageProgress(m_stageId)["status"] == kStatusCleared);
}

void LevelNode::showPhoto(int sid) {
    // Clears the last picture first, so a refilled cell does not stack two, and a boss without a
    // picture leaves the window empty.
    m_photo->removeAllChildren();
    SpriteFrame* picture = GamePlayerMgr::getSamuriImgFrameBySid(sid);
    if (!picture) return;
    auto* figure = create<Sprite>(picture);
    const Size whole = figure->size();
    const Size window = m_photo->size();
    // Cuts the window's size out of the middle: for a picture of 300 by 200 and a window of 100 by
    // 100, the cut starts at 100, 50.
    figure->setTextureRect({{(whole.width - window.width) / 2, (whole.height - window.height) / 2}, window});
    figure->setAnchor({0, 0});
    m_photo->addChild(figure);
}

void LevelNode::setSelected(bool selected) {
    m_stateSpr->setVisible(selected);
    m_button->setEnabled(!selected);
}

void LevelNode::onPressNode() {
    // Outside a stage list a press does nothing.
    if (auto* list = findAncestor<UILevelList>()) list->onShowLevelDropList(*this);
}

}  // namespace tarvo
