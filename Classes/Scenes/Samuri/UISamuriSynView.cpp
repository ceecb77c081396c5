// What the merge screen shows of its list, its target and its materials.
#include <algorithm>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Samuri/DragMenu.h"
#include "Classes/Scenes/Samuri/MergeRules.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// The plates fan out over six positions, and any more pile up on the last.
constexpr int kLastSlotPosition = 5;
constexpr float kSlotCardWidth = 226;
// Of the pile, only the top plate is ever seen, and the one that lifting it uncovers.
constexpr int kPlatesSeenOfPile = 2;

std::string emptyCaption(std::string_view key) {
    return getString(key) + ":";
}

}  // namespace

UISamuriSyn::Uids UISamuriSyn::listedUids() const {
    const bool copiesOnly = m_evolving && m_target;
    Uids uids;
    for (const auto& [uid, record] : GamePlayerMgr::getSamuriData().asObject()) {
        if (!copiesOnly || record["sid"].asInt() == m_target->getSID()) uids.push_back(uid);
    }
    return uids;
}

void UISamuriSyn::revalidateSamuriList() {
    m_list->setSamuriUIDSource(listedUids());
    resetNodeStateInList();
    m_list->showDetainInfoAtIndex(0);
}

// After a drop this runs a frame later, when the dragged plate is back in its cell to be redrawn.
void UISamuriSyn::resetNodeStateInList() {
    const SAMURI_STATE pickMark = m_evolving ? SAMURI_STATE_RANKUP : SAMURI_STATE_MIXED;
    const auto count = static_cast<int>(m_list->getSamuriUIDSource().size());
    for (int index = 0; index < count; ++index) {
        Samuri& general = *m_list->getSamuriOfIndex(index);
        const SAMURI_STATE mark = isPicked(general.getUID()) ? pickMark : SAMURI_STATE_FREE;
        if (general.getOperationState() == mark) continue;
        general.setOperationState(mark);
        m_list->redrawSamuri(general.getUID());
    }
}

// A uid that the player does not own, such as the empty one, leaves no target.
void UISamuriSyn::revalidateSamuriOperated(const std::string& uid) {
    m_target = GamePlayerMgr::getSamuriData().has(uid) ? Samuri::createWithUUid(uid) : nullptr;
    m_samuriTargetPane->removeAllChildren();
    if (SamuriCard* card = m_target ? GamePlayerMgr::getSamuriCardNode(uid) : nullptr) {
        m_samuriTargetPane->addChild(makeDragMenu(*card));
    }
    revalidateSamuriInfo();
    updateTargetSamuriExp();
    updateExpText();
    schedule(&UISamuriSyn::resetNodeStateInList, Timing::once(0));
}

void UISamuriSyn::revalidateSamuriInfo() {
    m_screenTitle->setVisible(!m_target);
    if (!m_target) {
        m_SamuriName->setString("");
        m_SamuriLv->setString(emptyCaption("status_plevel"));
        m_SamuriEvolution->setString(emptyCaption("status_evo"));
        m_SamuriType->setString(emptyCaption("status_stype"));
        return;
    }
    m_SamuriName->setString(m_target->getSamuriName());
    m_SamuriLv->setString(fmt::format("{}/{}", m_target->getLvDesc(), m_target->getMaxLv()));
    m_SamuriEvolution->setString(fmt::format("{}/{}", m_target->getEvoDesc(), m_target->getMaxEvoRank()));
    m_SamuriType->setString(m_target->getSoldierTypeDesc());
}

void UISamuriSyn::updateTargetSamuriExp() {
    const float percent = m_target ? levelProgress(*m_target) * 100 : 0;
    m_expProgress->setPercentage(percent);
    m_samuriExp->setString(m_target ? fmt::format(" {:.2f}%", percent) : "0.00%");
}

void UISamuriSyn::revalidateSlots() {
    m_sysPane->removeAllChildren();
    const float step = (m_sysPane->size().width - kSlotCardWidth) / kLastSlotPosition;
    const auto count = static_cast<int>(m_materials.size());
    for (int index = 0; index < count; ++index) {
        if (index >= kLastSlotPosition && index < count - kPlatesSeenOfPile) continue;
        SamuriListNode* plate =
            GamePlayerMgr::getSamuriListNode(m_materials[static_cast<std::size_t>(index)]);
        if (!plate) return;
        UxMenu* menu = makeDragMenu(*plate);
        menu->setPosition({static_cast<float>(std::min(index, kLastSlotPosition)) * step, 0});
        dragItemOf(*menu)->setEnabled(index == count - 1);
        m_sysPane->addChild(menu, 0, index);
    }
    updateExpText();
    schedule(&UISamuriSyn::resetNodeStateInList, Timing::once(0));
}

void UISamuriSyn::updateExpText() {
    if (!m_target) {
        m_SamuriSysExp->setString(getString("hint_combonumber") + "0");
        m_SamuriSysCoin->setString("0");
        return;
    }
    const JsonValue& levelup = DatModule::sharedDatModule().levelup.get("base");
    float total = 0;
    for (const std::string& uid : m_materials)
        total += caculateExp(levelup, *m_target, *Samuri::createWithUUid(uid));
    const int exp = static_cast<int>(total);
    m_SamuriSysExp->setString(fmt::format("{} {}", getString("hint_combonumber"), exp));
    m_SamuriSysCoin->setString(stringForInt(m_evolving ? getEvoUseCoin(*m_target) : exp));
}

void UISamuriSyn::resetSamuriCountString() {
    m_SamuriCount->setString(fmt::format("{}/{}", GamePlayerMgr::getSamuriData().size(),
                                         GamePlayerMgr::getUserInfoData()["samurai_max"].asInt()));
}

}  // namespace tarvo
