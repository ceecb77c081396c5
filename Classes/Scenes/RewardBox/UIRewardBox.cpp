#include "Classes/Scenes/RewardBox/UIRewardBox.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kLowestVipToTakeAll = 103;

enum CellTag { kCard = 1, kName = 2, kCount = 3, kButton = 4 };

void refreshHomeButton() {
    if (UIMainLayer* home = UIMainLayer::current()) home->_rightPane->refreshRewardBoxMenu();
}

}  // namespace

void UIRewardBox::bind(Binder& b) {
    b.member("m_RewardListPane", m_RewardListPane);
    b.member("m_AllReceiveItemBtn", m_AllReceiveItemBtn);
    b.member("m_AllReceiveSamuriBtn", m_AllReceiveSamuriBtn);
    b.member("m_vipHint", m_vipHint);
    b.member("m_empty", m_empty);
    b.member("m_dim", m_dim);
    b.member("m_closeBtn", m_closeBtn);
    b.control("onAllReceiveItem", &UIRewardBox::onAllReceiveItem);
    b.control("onAllReceiveSamuri", &UIRewardBox::onAllReceiveSamuri);
    b.control("onClose", &UIRewardBox::close);
}

void UIRewardBox::becomeMenuScreen() {
    setTouchEnabled(false);
    m_dim->setVisible(false);
    m_closeBtn->setVisible(false);
}

void UIRewardBox::onEnter() {
    revalidateList();
    const bool mayTakeAll = GamePlayerMgr::getUserInfoData()["vip"].asInt() >= kLowestVipToTakeAll;
    m_AllReceiveItemBtn->setEnabled(mayTakeAll);
    m_AllReceiveSamuriBtn->setEnabled(mayTakeAll);
    m_vipHint->setVisible(!mayTakeAll);
}

void UIRewardBox::onClosing() {
    refreshHomeButton();
}

void UIRewardBox::revalidateList() {
    const JsonObject& box = GamePlayerMgr::getTempPackData().asObject();
    m_RewardListPane->clear();
    m_empty->setVisible(box.empty());
    for (const auto& [key, entry] : box) appendRow(key, entry);
}

void UIRewardBox::appendRow(const std::string& key, const JsonValue& entry) {
    Node* cell = LayoutReaderHelper::createNode("node_rewardBox", this);
    if (!cell) return;
    auto* card = cell->childByTag<ItemCard>(kCard);
    card->showItem(std::to_string(entry["iid"].asInt()));
    card->setItemName("");
    cell->childByTag<Label>(kName)->setString(card->getItemName());
    cell->childByTag<Label>(kCount)->setString(std::to_string(entry["num"].asInt()));

    auto* button = cell->childByTag<ControlButton>(kButton);
    button->setUserObject(create<StringObject>(key));
    button->addHandler(this, &UIRewardBox::onCollectTempItem);
    m_RewardListPane->appendChild(cell);
}

void UIRewardBox::onCollectTempItem(Object* sender, ControlEvent) {
    HttpNetworkManager::requestCollectTemppackItem({this, &UIRewardBox::onRequestCollectComplete},
                                                   textOf(as<Node>(sender)->userObject()));
}

void UIRewardBox::onAllReceiveItem() {
    HttpNetworkManager::requestReceiveAllTemppackItem({this, &UIRewardBox::onRequestCollectComplete});
}

void UIRewardBox::onAllReceiveSamuri() {
    HttpNetworkManager::requestReceiveAllTemppackSamuri({this, &UIRewardBox::onRequestCollectComplete});
}

void UIRewardBox::onRequestCollectComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    // The delta removes what was collected, and brings what has arrived since the box was opened.
    reply.mergeBranch("tmppack");
    refreshHomeButton();
    revalidateList();
}

}  // namespace tarvo
