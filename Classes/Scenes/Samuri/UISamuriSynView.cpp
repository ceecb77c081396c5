// What the merge screen shows of its list, its target and its materials.
#include <algorithm>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/Samuri/DragMenu.h"
#include "Classes/Scenes/Samuri/MergeRules.h"
#include "Classes/Scenes/Samuri/SamuriLabels.h"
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
    // Without a target evolution lists everyone, so that one can be chosen; with one, it lists
    // only the generals who may be consumed for him. Merging lists all in both cases.
    const bool copiesOnly = m_evolving && m_target;
    Uids uids;
    for (const auto& [uid, record] : GamePlayerMgr::getSamuriData().asObject()) {
        if (!copiesOnly || canBeConsumedForEvo(*m_target, record)) uids.push_back(uid);
    }
    return uids;
}

// The new uids go in first, since the marks are set on the generals the list then holds.
void UISamuriSyn::revalidateSamuriList() {
    m_list->setSamuriUIDSource(listedUids());
    resetNodeStateInList();
    m_list->showDetainInfoAtIndex(0);
}

// A frame later, when a dropped plate is back in its cell to be redrawn.
void UISamuriSyn::callBackToResetListState() {
    schedule(&UISamuriSyn::resetNodeStateInList, Timing::once(0));
}

void UISamuriSyn::resetNodeStateInList() {
    const SAMURI_STATE pickMark = m_evolving ? SAMURI_STATE_RANKUP : SAMURI_STATE_MIXED;
    for (Samuri* general : m_list->generals()) {
        const SAMURI_STATE mark = isPicked(general->getUID()) ? pickMark : SAMURI_STATE_FREE;
        // The mark is kept on the general, so one that has it already is skipped along with his
        // plate.
        if (general->getOperationState() == mark) continue;
        general->setOperationState(mark);
        // The list may have no plate for a general; his state is set all the same.
        if (SamuriListNode* node = m_list->getSamuriListNodeBySamuri(*general)) {
            node->setSamuriOperationState(mark);
        }
    }
}

// A uid that the player does not own, such as the empty one, leaves no target.
void UISamuriSyn::revalidateSamuriOperated(const std::string& uid) {
    m_target = GamePlayerMgr::getSamuriData().has(uid) ? Samuri::createWithUUid(uid) : nullptr;
    m_samuriTargetPane->removeAllChildren();
    if (m_target) creatSamuriTargetNode(uid);
    revalidateSamuriInfo();
    updateTargetSamuriExp();
    updateExpText();
    callBackToResetListState();
}

void UISamuriSyn::creatSamuriTargetNode(const std::string& uid) {
    SamuriCard* card = GamePlayerMgr::getSamuriCardNode(uid);
    if (card) m_samuriTargetPane->addChild(makeDragMenu(*card));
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
    m_SamuriLv->setString(levelOutOfLimit(*m_target));
    m_SamuriEvolution->setString(rankOutOfLimit(*m_target));
    m_SamuriType->setString(m_target->getSoldierTypeDesc());
}

void UISamuriSyn::updateTargetSamuriExp() {
    // levelProgress gives a fraction: 0.4567 fills the bar to 45.67 and shows as 45.67%.
    const float percent = m_target ? levelProgress(*m_target) * 100 : 0;
    m_expProgress->setPercentage(percent);
    m_samuriExp->setString(m_target ? fmt::format(" {:.2f}%", percent) : "0.00%");
}

void UISamuriSyn::revalidateSlots() {
    m_sysPane->removeAllChildren();
    const auto count = static_cast<int>(m_materials.size());
    for (int slot = 0; slot < count; ++slot) {
        // With 9 materials, slots 0 to 4 fan out and 7 and 8 form the pile, while 5 and 6 would be
        // hidden beneath and are not built. With 3, all are built.
        if (slot < kLastSlotPosition || slot >= count - kPlatesSeenOfPile) creatListNode(slot);
    }
    updateExpText();
    callBackToResetListState();
}

void UISamuriSyn::creatListNode(int slot) {
    SamuriListNode* plate = GamePlayerMgr::getSamuriListNode(m_materials[static_cast<std::size_t>(slot)]);
    if (!plate) return;
    // The plate's own width is taken off so that the last one still fits. A pane 726 wide gives
    // (726 - 226) / 5 = 100: slot 3 sits at 300, and slot 5 and later at 500.
    const float step = (m_sysPane->size().width - kSlotCardWidth) / kLastSlotPosition;
    UxMenu* menu = makeDragMenu(*plate);
    menu->setPosition({static_cast<float>(std::min(slot, kLastSlotPosition)) * step, 0});
    // Only the last material can be dragged, so the slots empty from the top; each removal redraws
    // them and enables the next.
    dragItemOf(*menu)->setEnabled(slot + 1 == std::ssize(m_materials));
    m_sysPane->addChild(menu, 0, slot);
}

// Called on a change of target as well as of materials, because each material's worth is worked
// out against the target.
void UISamuriSyn::updateExpText() {
    if (!m_target) {
        m_SamuriSysExp->setString(getString("hint_combonumber") + "0");
        m_SamuriSysCoin->setString("0");
        return;
    }
    const JsonValue& levelup = DatModule::sharedDatModule().levelup.get("base");
    float total = 0;
    for (const std::string& uid : m_materials) {
        total += caculateExp(levelup, *m_target, *Samuri::createWithUUid(uid));
    }
    // The fraction is cut off after adding up: 10.6 and 10.6 make 21, not 20.
    const int exp = static_cast<int>(total);
    m_SamuriSysExp->setString(fmt::format("{} {}", getString("hint_combonumber"), exp));
    // A merge shows as many coins as the experience it gives, while evolution has a price worked
    // out from the target.
    m_SamuriSysCoin->setString(stringForInt(m_evolving ? getEvoUseCoin(*m_target) : exp));
}

}  // namespace tarvo
