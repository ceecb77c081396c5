/*
 * Shows or hides two buttons with number badges, each by a count. The reward box is counted from
 * pack data already held, so it can be refreshed at any moment without a request; the achievements
 * are counted from a server reply. Both are brought up to date whenever the layer has finished
 * entering, and taps go to the enclosing MainScene.
 */
#include "Classes/Scenes/MainLayer/MainRight.h"

#include "Classes/Components/NumberBadge.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Achievement/GoalList.h"
#include "Classes/Scenes/MainLayer/HomeButton.h"
#include "Classes/Scenes/MainScene.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {

void MainRight::bind(Binder& b) {
    b.member("m_rewardBoxBtn", m_rewardBoxBtn);
    b.member("m_rewardBadge", m_rewardBadge);
    b.member("m_achieveBtn", m_achieveBtn);
    b.member("m_achieveBadge", m_achieveBadge);
    b.control("onRewardBox", &MainRight::onRewardBox);
    b.control("onAchieve", &MainRight::onAchieve);
}

void MainRight::onEnterFinished() {
    requestAchieveList();
    refreshRewardBoxMenu();
}

void MainRight::refreshRewardBoxMenu() {
    // The badge takes an int, hence the cast from the container's size.
    const auto packs = static_cast<int>(GamePlayerMgr::getTempPackData().size());
    if (packs > 0) {
        showRewardBox(packs);
    } else {
        hideRewardBox();
    }
}

void MainRight::showRewardBox(int packs) {
    showWithEffect(*m_rewardBoxBtn, "rewardbox_anim");
    m_rewardBadge->setCount(packs);
}

void MainRight::hideRewardBox() {
    // The count is cleared along with the button, so no old number is left on the badge.
    hideWithEffect(*m_rewardBoxBtn);
    m_rewardBadge->setCount(0);
}

void MainRight::requestAchieveList() {
    HttpNetworkManager::requestAchievementList({this, &MainRight::onResponseAchieveList});
}

void MainRight::onResponseAchieveList(const CallReply& reply) {
    // After a failed reply the button keeps its last state, rather than vanishing as if nothing
    // could be claimed.
    if (!reply.ok()) return;
    // Only finished goals with a reward to collect count here; unlike the daily tasks, open ones
    // do not keep the button visible.
    const int claimable = countGoals(reply.data(), GoalStatus::Claimable);
    if (claimable > 0) {
        showAchieveMenu(claimable);
    } else {
        hideAchieveMenu();
    }
}

void MainRight::showAchieveMenu(int claimable) {
    m_achieveBtn->setVisible(true);
    m_achieveBadge->setCount(claimable);
}

void MainRight::hideAchieveMenu() {
    m_achieveBtn->setVisible(false);
    m_achieveBadge->setCount(0);
}

void MainRight::onRewardBox() {
    if (auto* hub = findAncestor<MainScene>()) hub->popUpRewardBox();
}

void MainRight::onAchieve() {
    // Achievements are a screen of their own, reached through the hub's menu, while the reward box
    // is a pop-up.
    if (auto* hub = findAncestor<MainScene>()) hub->goToMenu(LAYER_ID_ACHIEVEMENT);
}

}  // namespace tarvo
