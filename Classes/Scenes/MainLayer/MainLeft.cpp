/*
 * Decides on entering the screen which of three offers the column shows, and keeps the
 * exploration's countdown. The purchase offer is settled at once from the player data at hand,
 * while tasks and exploration each send a request and change only when a good reply arrives. A
 * running exploration stores its end time and starts a tick, which swaps the countdown for another
 * node when the time is up and then stops itself. Taps are passed to the enclosing MainScene.
 */
#include "Classes/Scenes/MainLayer/MainLeft.h"

#include "Classes/Components/NumberBadge.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Achievement/GoalList.h"
#include "Classes/Scenes/Explore/ExploreSlot.h"
#include "Classes/Scenes/MainLayer/HomeButton.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {

// The strings are the names that the layout uses, so a member or handler renamed on one side must
// be renamed on the other.
void MainLeft::bind(Binder& b) {
    b.member("m_firstPurchurse", m_firstPurchurse);
    b.member("m_dailyTask", m_dailyTask);
    b.member("m_taskBadge", m_taskBadge);
    b.member("m_CountDownTime", m_CountDownTime);
    b.member("m_exploreCount", m_exploreCount);
    b.control("onFirstPurchurse", &MainLeft::onFirstPurchurse);
    b.control("onDailyTask", &MainLeft::onDailyTask);
    b.control("onExplore", &MainLeft::onExplore);
}

void MainLeft::onEnterFinished() {
    refreshFirstPurchurseMenu();
    refreshDaiylyTask();
    refreshExplore();
}

void MainLeft::refreshFirstPurchurseMenu() {
    // Only the value 1 hides the offer; any other number shows it.
    if (GamePlayerMgr::getUserInfoData()["is_buy_gold"].asInt() == 1) {
        hideFirstPurchurseMenu();
    } else {
        showFirstPurchurseMenu();
    }
}

void MainLeft::showFirstPurchurseMenu() {
    showWithEffect(*m_firstPurchurse, "firstPurchurse_anim");
}

void MainLeft::hideFirstPurchurseMenu() {
    hideWithEffect(*m_firstPurchurse);
}

void MainLeft::refreshDaiylyTask() {
    HttpNetworkManager::requestTaskList({this, &MainLeft::onResponseTaskList});
}

void MainLeft::onResponseTaskList(const CallReply& reply) {
    // A failed reply leaves the button and its badge as they were.
    if (!reply.ok()) return;
    const int open = countGoals(reply.data(), GoalStatus::Open);
    // Claimable tasks keep the button on show but are not counted on the badge. With 0 open and 2
    // claimable the button is visible and its count is 0.
    if (open > 0 || countGoals(reply.data(), GoalStatus::Claimable) > 0) {
        showDailyTask(open);
    } else {
        hideDailyTask();
    }
}

void MainLeft::showDailyTask(int openTasks) {
    m_dailyTask->setVisible(true);
    m_taskBadge->setCount(openTasks);
}

void MainLeft::hideDailyTask() {
    m_dailyTask->setVisible(false);
    m_taskBadge->setCount(0);
}

void MainLeft::refreshExplore() {
    HttpNetworkManager::requestExplore({this, &MainLeft::onResponseExploreList});
}

void MainLeft::onResponseExploreList(const CallReply& reply) {
    if (!reply.ok()) return;
    // No end means that nothing is being explored. The 0 passed in its place is then never read.
    const std::optional<int> end = explorationEnd(reply.data(), getRows(&DatModule::adv));
    refreshExploreState(end.has_value(), end.value_or(0));
}

void MainLeft::refreshExploreState(bool exploring, int endTime) {
    if (exploring) {
        showExploreTips(endTime);
    } else {
        hideExploreTips();
    }
}

void MainLeft::showExploreTips(int endTime) {
    m_exploreEndTime = endTime;
    schedule(&MainLeft::onCoolDownTime);
}

void MainLeft::hideExploreTips() {
    // The tick must stop here, or its next run would set the visibility of both nodes again.
    unschedule(&MainLeft::onCoolDownTime);
    m_CountDownTime->setVisible(false);
    m_exploreCount->setVisible(false);
}

void MainLeft::onCoolDownTime() {
    const int left = -getTimeDiffBetweenNowAndServerTime(m_exploreEndTime);
    m_CountDownTime->setVisible(left > 0);
    // The two nodes take turns: at 5 seconds left the countdown shows, at 0 the other one does. It
    // stays until the state is next refreshed.
    m_exploreCount->setVisible(left <= 0);
    if (left > 0) {
        m_CountDownTime->setString(getTimeString(left));
    } else {
        unschedule(&MainLeft::onCoolDownTime);
    }
}

void MainLeft::onFirstPurchurse() {
    // Outside a MainScene there is no ancestor to find, and the tap does nothing. The two handlers
    // below work the same way.
    if (auto* hub = findAncestor<MainScene>()) hub->popUpFirstPurchurse();
}

void MainLeft::onDailyTask() {
    if (auto* hub = findAncestor<MainScene>()) hub->popUpDailyTask();
}

void MainLeft::onExplore() {
    if (auto* hub = findAncestor<MainScene>()) hub->popUpExplore();
}

}  // namespace tarvo
