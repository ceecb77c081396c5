// Choosing the target and the materials. Every filter answers false: the screen makes its own cards.
#include <algorithm>

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/MergeRules.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"
#include "engine/core/Values.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"

namespace tarvo {
namespace {

// A general of this rarity is still taken: 2 goes into the slots, 3 is left for the player to
// drag.
constexpr int kHighestFastMixRarity = 2;

bool isChief(const std::string& uid) {
    return GamePlayerMgr::getUserInfoData()["embattle_icon"].asString() == uid;
}

}  // namespace

UISamuriSyn::Area UISamuriSyn::areaOf(UxDroppable* source) const {
    // A card's drag item sits in a menu and the menu in a pane, so the pane is two parents up. A
    // plate from the list has neither of the two panes there and counts as List.
    const Node* pane = UxDroppableMenuItemImage::of(source)->parent()->parent();
    if (pane == m_sysPane.get()) return Area::Slots;
    return pane == m_samuriTargetPane.get() ? Area::Target : Area::List;
}

bool UISamuriSyn::isPicked(const std::string& uid) const {
    return isTarget(uid) || std::ranges::find(m_materials, uid) != m_materials.end();
}

// The chief is not ruled out here, so callers test isChief themselves.
bool UISamuriSyn::canBeConsumedForSyn(const Samuri& general) const {
    return isExpendable(general) && !isPicked(general.getUID());
}

bool UISamuriSyn::filterRole(UxDroppable* source, Node* card, UxDroppable*) {
    const std::string uid = textOf(card->userObject());
    const Area from = areaOf(source);
    // A target dropped on itself changes nothing, and a list plate already in use cannot be used
    // twice. A material may pass, and is taken out of its slot below.
    if (from == Area::Target || (from == Area::List && isPicked(uid))) return false;
    if (holdsTargetForTutorial()) return false;

    if (m_evolving) {
        // The materials were chosen for the old target, so they go when he does.
        clearSlot();
        // Not now: the dragged plate has yet to return to its cell.
        schedule(&UISamuriSyn::revalidateSamuriList, Timing::once(0));
    } else if (from == Area::Slots) {
        removeFromSamuriSynSlot(uid);
    }
    // Comes after the slot is freed, so that no general is target and material at once.
    revalidateSamuriOperated(uid);
    advanceTutorial();
    return false;
}

bool UISamuriSyn::filterSynSlot(UxDroppable* source, Node* card, UxDroppable*) {
    const std::string uid = textOf(card->userObject());
    const bool wasTarget = areaOf(source) == Area::Target;
    if (wasTarget && holdsTargetForTutorial()) return false;
    // isPicked also turns away a plate dragged from the slots back onto them. The target counts as
    // picked too, yet may move here, so wasTarget lets him by.
    if (!isExpendable(*Samuri::createWithUUid(uid)) || (!wasTarget && isPicked(uid))) return false;
    if (isChief(uid)) {
        GameManager::sharedGameManager().addAlert("error_40007");
        return false;
    }
    if (wasTarget) revalidateSamuriOperated({});
    addToSamuriSynSlot(uid);
    advanceTutorial();
    return false;
}

bool UISamuriSyn::filterList(UxDroppable* source, Node* card, UxDroppable*) {
    switch (areaOf(source)) {
        case Area::List: return false;
        case Area::Target:
            if (holdsTargetForTutorial()) return false;
            revalidateSamuriOperated({});
            break;
        case Area::Slots: removeFromSamuriSynSlot(textOf(card->userObject())); break;
    }
    // With no target left, evolution goes back to listing all generals instead of those that suit
    // one target.
    if (m_evolving && !m_target) revalidateSamuriList();
    advanceTutorial();
    return false;
}

void UISamuriSyn::mixFast() {
    if (!m_target) return;
    for (const Samuri* general : m_list->generals()) {
        if (general->getSamuriRare() > kHighestFastMixRarity || isChief(general->getUID())) continue;
        // m_materials grows as the loop runs and isPicked looks into it, so nobody goes in twice,
        // and picks made by hand are kept.
        if (canBeConsumedForSyn(*general)) m_materials.push_back(general->getUID());
    }
    revalidateSlots();
    advanceTutorial();
}

void UISamuriSyn::addToSamuriSynSlot(const std::string& uid) {
    // Evolution takes a single material, so a new one replaces the last.
    if (m_evolving) m_materials.clear();
    m_materials.push_back(uid);
    revalidateSlots();
}

void UISamuriSyn::removeFromSamuriSynSlot(const std::string& uid) {
    std::erase(m_materials, uid);
    revalidateSlots();
}

void UISamuriSyn::clearSlot() {
    m_materials.clear();
    revalidateSlots();
}

// The drag step goes on with a target and one material, and says nothing of the target: so it stays.
bool UISamuriSyn::holdsTargetForTutorial() const {
    const GameManager& manager = GameManager::sharedGameManager();
    return m_target && !m_evolving && !manager.isTutorialDoneBykey(TutorialKey::Merge) &&
           manager.getTutorialStep() == TutorialStep::MergeDrag;
}

void UISamuriSyn::advanceTutorial() const {
    GameManager& manager = GameManager::sharedGameManager();
    // Asks for exactly one material: with none or two the step stays where it is.
    if (!m_target || m_materials.size() != 1 || manager.isTutorialDoneBykey(TutorialKey::Merge)) return;
    if (manager.getTutorialStep() == TutorialStep::MergeDrag) manager.goTutorialNextMiniStep();
}

bool UISamuriSyn::hasMaterialLeft() const {
    return std::ranges::any_of(m_list->generals(), [&](const Ref<Samuri>& general) {
        // The chief cannot be dropped into the slots, so he does not count as material.
        return canBeConsumedForSyn(*general) && !isChief(general->getUID());
    });
}

// A merge that cannot be made, or was refused and would be again, is left for later.
void UISamuriSyn::passTutorialMerge() {
    GameManager& manager = GameManager::sharedGameManager();
    manager.saveTutorialProgress(TutorialKey::Merge);
    manager.startTutorialPhase(TutorialKey::Formation);
    manager.sayInTutorial("tuto_hint_merge_later");
}

}  // namespace tarvo
