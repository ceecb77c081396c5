/*
 * Fills a popup with found items and decides what its OK button does. The item data must be set
 * before either revalidate method is called, since both read it on the spot. After revalidateItem,
 * OK leads to onConfirm, which merges the server's delta and ends the step; after
 * revalidateBattleFinishItem, the caller supplies the action through setTarget.
 */
#include "Classes/Scenes/GamePlay/GameEvent/GameTreasure.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr float kRaysTurnSeconds = 16;

void showEntry(ItemCard& card, const JsonObject::value_type& entry) {
    card.setVisible(true);
    card.showItem(entry.first);
    card.setItemCount(entry.second.asInt());
}

}  // namespace

void GameTreasure::bind(Binder& b) {
    b.member("m_ItemNode", m_ItemNode);
    b.member("m_ItemNode1", m_ItemNode1);
    b.member("m_ItemNode2", m_ItemNode2);
    b.member("m_ItemTitle", m_ItemTitle);
    b.member("m_ItemDesc", m_ItemDesc);
    b.member("m_ItemNote", m_ItemNote);
    b.member("m_rays", m_rays);
    b.member("m_OkBtn", m_OkBtn);
}

void GameTreasure::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::StepPopup);
    m_rays->runAction(Act::forever(Act::rotateBy(kRaysTurnSeconds, 360)));
    SndModule::sharedSndModule().playEffect("sfx_coin");
}

void GameTreasure::setItermTitle(std::string_view kind) {
    // The default title, kept for a kind other than the two below.
    const char* key = "battle_getitem";
    if (kind == "clear") key = "battle_getbouns";
    if (kind == "drop") key = "battle_finditem";
    m_ItemTitle->setString(getString(key));
}

void GameTreasure::setItermDesc(int exp) {
    m_ItemDesc->setVisible(exp >= 0);
    m_ItemDesc->setString(jointStringAndInt(getString("battle_getexp"), exp));
}

void GameTreasure::setItermNote(const std::string& note) {
    m_ItemNote->setVisible(!note.empty());
    m_ItemNote->setString(note);
}

void GameTreasure::revalidateItem() {
    if (!m_itemData.asObject().empty()) showEntry(*m_ItemNode, *m_itemData.asObject().begin());
    // Set even when there is no item to show, so that OK can still end the step.
    setTarget({this, &GameTreasure::onConfirm});
}

void GameTreasure::revalidateBattleFinishItem() {
    const JsonObject& items = m_itemData.asObject();
    if (items.empty()) return;
    const auto first = items.begin();
    // Two or more items use the paired cards, and those after the second are not shown. A single
    // item uses the middle card of the code, m_ItemNode, with its count added to the name on a
    // second line, such as "*3".
    if (items.size() > 1) {
        showEntry(*m_ItemNode1, *first);
        showEntry(*m_ItemNode2, *std::next(first));
    } else {
        showEntry(*m_ItemNode, *first);
        m_ItemNode->setItemName(fmt::format("{}\n  *{}", m_ItemNode->getItemName(), first->second.asInt()));
    }
}

void GameTreasure::setTarget(ButtonCallback onOk) {
    m_OkBtn->addHandler([onOk = std::move(onOk)](Object*, ControlEvent) { onOk(); });
}

void GameTreasure::onConfirm() {
    // The delta is merged first, so that the HUD refresh below comes after the change. Removal is
    // last because both lookups go through the ancestors.
    DatModule::updateUserDataServer(DatModule::sharedDatModule().userData, m_updateServerData);
    if (auto* hud = findAncestor<UIGamePlay>()) hud->revalidate(nullptr);
    if (auto* battle = findAncestor<GameScene>()) battle->stepEnd();
    removeFromParent();
}

}  // namespace tarvo
