/*
 * Requests the missions once the layout is loaded, keeps them in m_goals and builds a row for
 * each. A row's button claims a reached mission or leads to the screen for an open one, and both
 * handlers learn the mission's id from the button's user object. The reply to a claim takes the
 * mission off the list, and the rows are built anew. Closing refreshes the panes of the home
 * screen that depend on missions and rewards.
 */
#include "Classes/Scenes/MainLayer/DailyTask/UIDailyTask.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/MainLayer/MainLeft.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kDescriptionTag = 6;
// An open mission of this type gets no handler from this popup; once reached, it can be claimed
// like the others.
constexpr int kTypeWithoutButton = 90;

struct Errand {
    int type;
    LAYER_ID screen;
};

// Leads from a mission's type to its screen: type 52 opens LAYER_ID_PVP. For a type not listed
// here, goToMenu just takes the popup away.
constexpr Errand kErrands[] = {
    {51, LAYER_ID_LEVELLIST},         {52, LAYER_ID_PVP}, {53, LAYER_ID_SAMURISYN}, {54, LAYER_ID_FRIENDLIST},
    {55, LAYER_ID_SHOP_LOTTERY_CARD},
};

const JsonValue& mission(int id) {
    return getUnitByID(&DatModule::dailymission, id);
}

}  // namespace

void UIDailyTask::bind(Binder& b) {
    b.member("m_taskListPane", m_taskListPane);
    b.member("m_allDone", m_allDone);
    b.control("onClose", &UIDailyTask::close);
}

void UIDailyTask::requestTaskList() {
    HttpNetworkManager::requestTaskList({this, &UIDailyTask::onResponseTaskList});
}

void UIDailyTask::onClosing() {
    // The home screen may not be there, in which case there is nothing to refresh.
    if (UIMainLayer* home = UIMainLayer::current()) {
        home->_leftPane->refreshDaiylyTask();
        home->_rightPane->refreshRewardBoxMenu();
    }
}

void UIDailyTask::onResponseTaskList(const CallReply& reply) {
    if (!reply.ok()) return;
    m_goals.fill(reply.data().asArray());
    revalidateList();
}

void UIDailyTask::revalidateList() {
    m_taskListPane->clear();
    m_allDone->setVisible(m_goals.order().empty());
    for (const int id : m_goals.order()) {
        Node* cell = LayoutReaderHelper::createNode("node_task", this);
        // Every row uses the same layout, so if it cannot be made once, the loop gives up on the
        // rest.
        if (!cell) return;
        showRow(*cell, id);
        m_taskListPane->appendChild(cell);
    }
}

void UIDailyTask::showRow(Node& cell, int id) {
    const JsonValue& row = mission(id);
    cell.childByTag<Label>(kDescriptionTag)->setString(getString(row["desc"].asString()));
    ControlButton& button = m_goals.show(cell, row);
    // Being reached is tested before the type, so that a finished mission of kTypeWithoutButton
    // still offers its claim.
    if (m_goals.isReached(id)) {
        offerClaim(button);
        button.addHandler(this, &UIDailyTask::onDoneTask);
    } else if (row["type"].parseInt() != kTypeWithoutButton) {
        offerErrand(button, "daily_goto");
        button.addHandler(this, &UIDailyTask::goToMenu);
    }
}

void UIDailyTask::onDoneTask(Object* sender, ControlEvent) {
    HttpNetworkManager::requestDoneTask({this, &UIDailyTask::onResponseDoneTask},
                                        textOf(as<Node>(sender)->userObject()));
}

void UIDailyTask::onResponseDoneTask(const CallReply& reply) {
    // The mission's id is read back from the request that was sent, not from the reply's data.
    // After a failure the mission stays listed, and the rebuilt row offers the claim again.
    if (reply.ok()) m_goals.unlist(reply.request()[1].parseInt());
    revalidateList();
}

void UIDailyTask::goToMenu(Object* sender, ControlEvent) {
    const int type = mission(intOf(as<Node>(sender)->userObject()))["type"].parseInt();
    for (const Errand& errand : kErrands) {
        if (errand.type == type) GameManager::sharedGameManager().turnToLayerInMainScene(errand.screen);
    }
    removeFromParent();
}

}  // namespace tarvo
