/*
 * Runs one screen in two modes, merge and evolution, which onEnter picks from the current layer's
 * ID and m_evolving keeps for the other methods. It restores the target from the player's saved
 * uid, builds the list, and lets three drop areas change the target and materials. The function
 * button sends both to the server; a good reply is merged into the player's data before slots,
 * target, list and count are redrawn. Leaving the screen saves the target's uid for the next
 * visit.
 */
#include "Classes/Scenes/Samuri/UISamuriSyn.h"

#include "Classes/Components/Makers.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Samuri/UISamuriMixTip.h"
#include "Classes/Scenes/Samuri/UISamuriTip.h"
#include "Classes/Scenes/Samuri/UISamuriUpgrade.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/Effects.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"

namespace tarvo {
namespace {

constexpr int kExpBarTag = 1000;
constexpr Size kEvolutionSlotSize{335, 179};

// Unlike the tutorial's phases, a tip does not count as seen just because the tutorial is over.
bool hasSeenTip(std::string_view key) {
    return DatModule::sharedDatModule().userData.get("tutorial")[key].asInt() != 0;
}

}  // namespace

void UISamuriSyn::bind(Binder& b) {
    SamuriListScreen::bind(b);
    b.member("m_SamuriCardContainer", m_SamuriCardContainer);
    b.member("m_DropContainer", m_DropContainer);
    b.member("m_DropListContainer", m_DropListContainer);
    b.member("m_samuriTargetPane", m_samuriTargetPane);
    b.member("m_sysPane", m_sysPane);
    b.member("m_samuriInfoBg", m_samuriInfoBg);
    b.member("m_samuriExpBar", m_samuriExpBar);
    b.member("m_samuriExp", m_samuriExp);
    b.member("m_screenTitle", m_screenTitle);
    b.member("m_SamuriName", m_SamuriName);
    b.member("m_SamuriLv", m_SamuriLv);
    b.member("m_SamuriEvolution", m_SamuriEvolution);
    b.member("m_SamuriType", m_SamuriType);
    b.member("m_SamuriSysExp", m_SamuriSysExp);
    b.member("m_SamuriSysCoin", m_SamuriSysCoin);
    b.member("m_SamuriTip", m_SamuriTip);
    b.member("m_evolutionGain", m_evolutionGain);
    b.member("m_FuncBtn", m_FuncBtn);
    b.member("m_mixFastBtn", m_mixFastBtn);
    b.control("onMixFast", &UISamuriSyn::onMixFast);
}

void UISamuriSyn::onLayoutLoaded() {
    m_DropContainer->setFilter(this, &UISamuriSyn::filterSynSlot);
    m_DropListContainer->setFilter(this, &UISamuriSyn::filterList);
    m_SamuriCardContainer->setFilter(this, &UISamuriSyn::filterRole);
    m_expProgress = addProgressBar(*m_samuriExpBar, "samuri_exp_progress_fg.png", kExpBarTag);
}

void UISamuriSyn::onEnter() {
    // Set before anything else, as the target, the list and the marks all depend on the mode.
    m_evolving = GameManager::sharedGameManager().getCurrentLayerID() == LAYER_ID_SAMURI_EVO;
    if (m_evolving) dressForEvolution();
    m_FuncBtn->addHandler(this, m_evolving ? &UISamuriSyn::onEvoSamuri : &UISamuriSyn::onSynSamuri);

    // The target comes before the list, because in evolution listedUids keeps only the generals
    // that suit it. The marks come last, since they walk m_list.
    revalidateSamuriOperated(GamePlayerMgr::sharedPlayer().getSamuriTagetUid());
    showList(SamuriList::createWithArray(listedUids(), listSize()));
    resetNodeStateInList();
}

void UISamuriSyn::dressForEvolution() {
    m_samuriInfoBg->setPicture("ui_samuri_evo_slot_bg.png");
    m_samuriInfoBg->setSize(kEvolutionSlotSize);
    m_screenTitle->setString("powerup_evo_accept");
    m_SamuriTip->setString("hint_rankup_tap");
    m_FuncBtn->setTitle("powerup_evo_accept");
    m_FuncBtn->setPosition({m_samuriInfoBg->position().x, m_FuncBtn->position().y});
    m_evolutionGain->setVisible(true);
    m_SamuriSysExp->setVisible(false);
    // Evolution holds one material at a time, so filling the slots in bulk has no use there.
    m_mixFastBtn->setVisible(false);
}

void UISamuriSyn::onEnterFinished() {
    GameManager& manager = GameManager::sharedGameManager();
    if (!m_evolving) {
        if (manager.isTutorialDoneBykey(TutorialKey::Merge)) return;
        manager.goTutorialNextMiniStep();
        // With the drag step reached and nobody to spare, the player could not complete it, so the
        // merge phase is passed.
        if (manager.getTutorialStep() == TutorialStep::MergeDrag && !hasMaterialLeft()) passTutorialMerge();
    } else if (!hasSeenTip(TutorialKey::Evolve)) {
        auto* tip = openPopup<UISamuriTip>(*manager.getCurrentScene(), "menu_samuri_tip");
        if (tip) tip->setTipKey(TutorialKey::Evolve);
    }
}

void UISamuriSyn::onExit() {
    GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    player.saveLastSamuri();
    // An empty uid stands for no target; onEnter then finds no such general and starts with the
    // target area empty.
    player.setSamuriTagetUid(m_target ? m_target->getUID() : "");
}

void UISamuriSyn::onMixFast() {
    if (hasSeenTip(TutorialKey::MergeTip)) return mixFast();
    openPopup<UISamuriMixTip>(*GameManager::sharedGameManager().getCurrentScene(), "menu_samuri_mix_tip");
}

void UISamuriSyn::onSynSamuri() {
    GameManager& manager = GameManager::sharedGameManager();
    if (!manager.istutorialEnd()) manager.hideTutorial();
    if (!m_target || m_materials.empty()) return manager.addAlert("error_40016");
    HttpNetworkManager::requestSamuriSyn({this, &UISamuriSyn::onRequestSysnComplete}, m_target->getUID(),
                                         m_materials);
}

// Tells the two gaps apart: a missing target gets its own alert, and the materials are looked at
// only once there is one.
void UISamuriSyn::onEvoSamuri() {
    GameManager& manager = GameManager::sharedGameManager();
    if (!m_target) return manager.addAlert("error_40021");
    if (m_materials.empty()) return manager.addAlert("error_40022");
    HttpNetworkManager::requestSamuriPurge({this, &UISamuriSyn::onRequestEvoComplete}, m_target->getUID(),
                                           m_materials);
}

void UISamuriSyn::onRequestSysnComplete(const CallReply& reply) {
    GameManager& manager = GameManager::sharedGameManager();
    if (!reply.ok()) {
        // A refusal in the tutorial's merge step would leave the player stuck at the button, so
        // the phase is passed.
        if (!manager.istutorialEnd() && manager.getTutorialStep() == TutorialStep::Merge) passTutorialMerge();
        return;
    }
    if (!manager.istutorialEnd()) manager.saveTutorialProgress(TutorialKey::Merge);

    // Built before updateSeverSamuriData merges the reply, so it reads the old record. With level
    // 12 here and 14 afterwards the upgrade popup opens; with 12 both times only the effect plays.
    const Ref<Samuri> before = Samuri::createWithUUid(reply.request()[1].asString());
    updateSeverSamuriData(reply);
    GamePlayerMgr::playEffectOn(m_samuriTargetPane, "samuri_syn_anim", {});
    if (!isLevelUp(*before)) return;
    auto* popup = openPopup<UISamuriUpgrade>(*this, "menu_samuriUpgrade");
    // isLevelUp is false without a target, so m_target can be dereferenced here.
    if (popup) popup->revalidateSamuriUpgrade(*before, *m_target);
}

void UISamuriSyn::onRequestEvoComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    updateSeverSamuriData(reply);
    GamePlayerMgr::playEffectOn(m_samuriTargetPane, "samuri_evo_anim", {});
}

void UISamuriSyn::updateSeverSamuriData(const CallReply& reply) {
    // The delta names each material as removed, and has the target's new record under its uid.
    reply.mergeBaseData();
    // Emptied before the target is rebuilt, because that runs updateExpText, which creates a
    // Samuri for each uid still in m_materials, and the consumed ones no longer have a record.
    clearSlot();
    // The target is rebuilt ahead of the list, which in evolution is filtered by it.
    revalidateSamuriOperated(reply.request()[1].asString());
    revalidateSamuriList();
    resetSamuriCountString();
}

}  // namespace tarvo
