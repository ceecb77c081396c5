/*
 * Drives one slot's cell through three phases: idle, exploring and done. revalidate takes the
 * phase from the slot's status, and a scheduled countdown turns exploring into done by the clock
 * alone. The button acts on the stored phase: it sends a request at once or, for an exploration
 * still running, goes through an alert first. Successful replies are merged into the player's
 * data, and the popup then redraws its cells from there, so a reply does not set the phase
 * directly.
 */
#include "Classes/Scenes/Explore/ExploreListItem.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Boss/RewardPopup.h"
#include "Classes/Scenes/Explore/ExploreLayer.h"
#include "Classes/Scenes/Explore/ExploreSlot.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kUncountedTries = -1;
constexpr int kSecondsPerGold = 60;

// Reads the level afresh from the player's data, so calls before and after a merge can differ.
int levelOfSlot(const std::string& key) {
    return GamePlayerMgr::getExploreInfoData()[key]["level"].asInt();
}

}  // namespace

void ExploreListItem::bind(Binder& b) {
    b.member("m_ExploreItemBG", m_ExploreItemBG);
    b.member("m_pExploreBtn", m_pExploreBtn);
    b.member("m_pName", m_pName);
    b.member("m_DescLabel", m_DescLabel);
    b.member("m_LevelContainer", m_LevelContainer);
    b.member("m_LevelNum", m_LevelNum);
    b.member("m_LeaveNum", m_LeaveNum);
    b.member("m_remainTimeLabel", m_remainTimeLabel);
    b.member("m_exploringText", m_exploringText);
    b.member("m_goldPane", m_goldPane);
    b.member("m_useGodsNum", m_useGodsNum);
}

void ExploreListItem::onLayoutLoaded() {
    m_pExploreBtn->setTouchPriority(TouchPriority::PopupButton);
    m_pExploreBtn->addHandler(this, &ExploreListItem::onButton);
}

void ExploreListItem::setBackGroundImage(const std::string& path) {
    m_ExploreItemBG->setPicture(getUpgradablePathFromRelativePath(path));
}

void ExploreListItem::revalidate(const ExploreSlot& slot, bool noneExploring) {
    m_exploreType = slot.type;
    m_exploreEndTime = slot.endTime;
    m_pName->setString(slot.nameKey);
    m_DescLabel->setString(slot.descKey);
    m_LevelContainer->setVisible(slot.triesLeft != kUncountedTries);
    m_LevelNum->setString(stringForInt(slot.level));
    m_LeaveNum->setString(stringForInt(slot.triesLeft));

    const bool idle = slot.status == ExploreSlot::kIdle;
    // An idle slot can start only while nothing explores, but a slot that is exploring or done
    // keeps its button for finishing or collecting. With slot 1 exploring, idle slots 2 and 3 are
    // disabled.
    m_pExploreBtn->setEnabled(!idle || noneExploring);
    showPhase(idle ? Phase::Idle : Phase::Exploring);
    if (idle) {
        m_remainTimeLabel->setString(getTimeString(slot.seconds));
    } else {
        // Runs after showPhase, since it moves the phase on to Done at once if the end has already
        // passed. It also fills in the time and the gold without waiting for the first tick.
        onCoolDownTime();
    }
}

void ExploreListItem::showPhase(Phase phase) {
    m_phase = phase;
    const bool done = phase == Phase::Done;
    m_pExploreBtn->setTitle(done ? "boss_getbonus" : " ");
    m_exploringText->setString(phase == Phase::Idle ? "adv_str_1" : "adv_str_2");
    m_exploringText->setVisible(!done);
    m_remainTimeLabel->setVisible(!done);
    m_goldPane->setVisible(phase == Phase::Exploring);
    if (phase == Phase::Exploring) {
        schedule(&ExploreListItem::onCoolDownTime);
    } else {
        // Also stops the timer when onCoolDownTime itself has brought the phase to Done.
        unschedule(&ExploreListItem::onCoolDownTime);
    }
}

void ExploreListItem::onCoolDownTime() {
    // The helper's difference is negative while the end lies ahead, so the sign is turned: an end
    // at 1600 seen at 1500 gives 100 seconds left.
    const int secondsLeft = -getTimeDiffBetweenNowAndServerTime(m_exploreEndTime);
    if (secondsLeft <= 0) return showPhase(Phase::Done);
    m_remainTimeLabel->setString(getTimeString(secondsLeft));
    // Integer division counts whole minutes: 150 seconds left show 2.
    m_useGodsNum->setString(stringForInt(secondsLeft / kSecondsPerGold));
}

void ExploreListItem::onButton() {
    switch (m_phase) {
        case Phase::Idle: return onExploreBtnClick();
        case Phase::Exploring: return onExploringBtnClick();
        case Phase::Done: return onGetRewardBtnClick();
    }
}

void ExploreListItem::onExploreBtnClick() {
    HttpNetworkManager::requestExploreStart({this, &ExploreListItem::onResponseSlotChanged}, slotKey());
}

void ExploreListItem::onExploringBtnClick() {
    GameManager::sharedGameManager().addAlertView("adv_str_8", {this, &ExploreListItem::OnAlertClose});
}

void ExploreListItem::OnAlertClose() {
    HttpNetworkManager::requestExploreClearCD({this, &ExploreListItem::onResponseSlotChanged}, slotKey());
}

void ExploreListItem::onGetRewardBtnClick() {
    HttpNetworkManager::requestExploreCollect({this, &ExploreListItem::onResponseExploreCollect}, slotKey());
}

void ExploreListItem::onResponseSlotChanged(const CallReply& reply) {
    if (!reply.ok()) return;
    reply.mergeBaseData();
    if (auto* popup = findAncestor<ExploreLayer>()) popup->refreshExploreItem();
}

void ExploreListItem::onResponseExploreCollect(const CallReply& reply) {
    if (!reply.ok()) return;
    // Must be read before onResponseSlotChanged merges the reply, or the two levels would be equal
    // and the effect would not play.
    const int levelBefore = levelOfSlot(slotKey());
    onResponseSlotChanged(reply);
    if (levelOfSlot(slotKey()) != levelBefore) GamePlayerMgr::playEffectOn(this, "guaji_anim", {});
    if (auto* home = UIMainLayer::current()) home->_rightPane->refreshRewardBoxMenu();
    RewardPopup::show(reply.data()["bonus"]);
}

}  // namespace tarvo
