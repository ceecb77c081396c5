/*
 * Asks the server for the achievements once the layout is loaded, stores them in the goal list and
 * builds one cell for each goal that may be shown. A reached goal gets a claim button, whose reply
 * removes the goal and rebuilds the list. A link goal in progress gets a button that reports
 * completion and opens its page, and that reply redraws just the one cell. Replies find their goal
 * through the id in the request they answer.
 */
#include "Classes/Scenes/Achievement/UIAchievement.h"

#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kLinkType = 5;

const JsonValue& achievement(int id) {
    return getUnitByID(&DatModule::achievement, id);
}

}  // namespace

void UIAchievement::bind(Binder& b) {
    b.member("m_achieveListPane", m_achieveListPane);
    b.member("m_allDone", m_allDone);
}

void UIAchievement::requestAchieveList() {
    HttpNetworkManager::requestAchievementList({this, &UIAchievement::onResponseAchieveList});
}

void UIAchievement::onResponseAchieveList(const CallReply& reply) {
    if (!reply.ok()) return;
    m_goals.fill(reply.data().asArray());
    revalidateList();
}

void UIAchievement::revalidateList() {
    m_achieveListPane->clear();
    m_allDone->setVisible(m_goals.order().empty());
    for (const int id : m_goals.order()) {
        // The "above" field names a goal that must be reached first, and "0" means there is none.
        // If goal 12 has above 11, it stays hidden while 11 is still open.
        const JsonValue& above = achievement(id)["above"];
        if (above != "0" && !m_goals.isReached(above.parseInt())) continue;
        Node* cell = LayoutReaderHelper::createNode("node_achievement", this);
        if (!cell) return;
        showRow(*cell, id);
        m_achieveListPane->appendChild(cell);
    }
}

void UIAchievement::showRow(Node& cell, int id) {
    const JsonValue& row = achievement(id);
    ControlButton& button = m_goals.show(cell, row);
    // Listed goals are open or claimable, so a reached one here still has its reward to collect.
    if (m_goals.isReached(id)) {
        offerClaim(button);
        button.addHandler(this, &UIAchievement::onDoneAchieve);
    } else if (row["type"].parseInt() == kLinkType) {
        offerErrand(button, row["var1"].asString());
        button.addHandler(this, &UIAchievement::onRequestCompeletAchievement);
    }
}

void UIAchievement::onDoneAchieve(Object* sender, ControlEvent) {
    HttpNetworkManager::requestDoneAchievement({this, &UIAchievement::onResponseDoneAhchievement},
                                               textOf(as<Node>(sender)->userObject()));
}

void UIAchievement::onResponseDoneAhchievement(const CallReply& reply) {
    // A failed claim keeps the goal listed, and the rebuild then shows it with its claim button
    // again.
    if (reply.ok()) m_goals.unlist(reply.request()[1].parseInt());
    revalidateList();
}

void UIAchievement::onRequestCompeletAchievement(Object* sender, ControlEvent) {
    const int id = intOf(as<Node>(sender)->userObject());
    HttpNetworkManager::requestCompleteAchievement({this, &UIAchievement::onResponseCompleteAchievement},
                                                   std::to_string(id));
    // The page opens at once, without waiting for the reply to the request above.
    DeviceModule::sharedDeviceModule().openURL(achievement(id)["var2"].asString());
}

void UIAchievement::onResponseCompleteAchievement(const CallReply& reply) {
    const int id = reply.request()[1].parseInt();
    // The list may have been rebuilt since the request, so the cell is looked up by the tag that
    // show() gave it and may be gone.
    Node* cell = m_achieveListPane->getContentPane()->childByTag(id);
    if (!reply.ok() || !cell) return;
    m_goals.markReached(id);
    showRow(*cell, id);
}

}  // namespace tarvo
