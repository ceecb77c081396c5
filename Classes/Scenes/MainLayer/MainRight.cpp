#include "Classes/Scenes/MainLayer/MainRight.h"

#include "Classes/Components/NumberBadge.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/MainLayer/HomeButton.h"
#include "Classes/Scenes/MainLayer/HomeRules.h"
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
    const auto packs = static_cast<int>(GamePlayerMgr::getTempPackData().size());
    offerWithEffect(*m_rewardBoxBtn, packs > 0, "rewardbox_anim");
    m_rewardBadge->setCount(packs);
}

void MainRight::requestAchieveList() {
    HttpNetworkManager::requestAchievementList({this, &MainRight::onResponseAchieveList});
}

void MainRight::onResponseAchieveList(const CallReply& reply) {
    if (!reply.ok()) return;
    const int claimable = countGoals(reply.data(), GoalStatus::Claimable);
    m_achieveBtn->setVisible(claimable > 0);
    m_achieveBadge->setCount(claimable);
}

void MainRight::onRewardBox() {
    if (auto* hub = findAncestor<MainScene>()) hub->popUpRewardBox();
}

void MainRight::onAchieve() {
    if (auto* hub = findAncestor<MainScene>()) hub->goToMenu(LAYER_ID_ACHIEVEMENT);
}

}  // namespace tarvo
