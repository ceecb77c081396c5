#include "Classes/Scenes/RewardBox/UIRewardBox.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/MainLayer/MainRight.h"
#include "Classes/Scenes/MainLayer/UIMainLayer.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/ControlButton.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr int kLowestVipToTakeAll = 103;

enum CellTag { kCard = 1, kName = 2, kCount = 3, kButton = 4 };
constexpr int kRowTag = 100;
// A row of node_rewardBox, 540 by 80, and the gap above it.
constexpr Size kCellSize{540, 86};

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

void UIRewardBox::onLayoutLoaded() {
    m_table = create<TableView>(this, m_RewardListPane->size());
    m_table->setTouchPriority(TouchPriority::PopupButton);
    m_RewardListPane->addChild(m_table);
}

void UIRewardBox::becomeMenuScreen() {
    setTouchEnabled(false);
    m_dim->setVisible(false);
    m_closeBtn->setVisible(false);
}

void UIRewardBox::onEnter() {
    // Whatever reply brings a change of the box, a claim's or another screen's, the rows show it.
    NotificationCenter::shared().observe(this, &UIRewardBox::revalidateList, Notification::UiUpdate);
    revalidateList();
    const bool mayTakeAll = GamePlayerMgr::getUserInfoData()["vip"].asInt() >= kLowestVipToTakeAll;
    m_AllReceiveItemBtn->setEnabled(mayTakeAll);
    m_AllReceiveSamuriBtn->setEnabled(mayTakeAll);
    m_vipHint->setVisible(!mayTakeAll);
}

void UIRewardBox::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
}

void UIRewardBox::onClosing() {
    refreshHomeButton();
}

void UIRewardBox::revalidateList() {
    const float from = scrolled();
    // Above the top, as while it bounces, the first row counts as the top one.
    const auto top = static_cast<std::size_t>(std::max(from, 0.0f) / kCellSize.height);
    const std::string topKey = top < m_keys.size() ? m_keys[top] : std::string();

    const JsonObject& box = GamePlayerMgr::getTempPackData().asObject();
    m_keys.clear();
    m_keys.reserve(box.size());
    for (const auto& [key, entry] : box) m_keys.push_back(key);
    m_empty->setVisible(m_keys.empty());
    m_table->reloadData();
    if (topKey.empty()) return;

    // The keys are in the order of their texts, so the entry at the top, or the one after it if it was
    // claimed, is found where it would sort.
    const auto nowTop = static_cast<std::size_t>(std::ranges::lower_bound(m_keys, topKey) - m_keys.begin());
    if (nowTop == top) return;
    const float to = from + (static_cast<float>(nowTop) - static_cast<float>(top)) * kCellSize.height;
    const float lowest = m_table->minOffset().y;
    m_table->setContentOffset({0, std::clamp(lowest + to, lowest, m_table->maxOffset().y)});
}

float UIRewardBox::scrolled() const {
    return m_table->contentOffset().y - m_table->minOffset().y;
}

Size UIRewardBox::tableCellSizeForIndex(TableView*, int) {
    return kCellSize;
}

TableViewCell* UIRewardBox::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = create<TableViewCell>();
    Node* row = cell->childByTag(kRowTag);
    if (!row && (row = createRow())) cell->addChild(row, kRowTag, kRowTag);
    const std::string& key = m_keys[static_cast<std::size_t>(index)];
    if (row) showEntry(*row, key, GamePlayerMgr::getTempPackData()[key]);
    return cell;
}

Node* UIRewardBox::createRow() {
    Node* row = LayoutReaderHelper::createNode("node_rewardBox", this);
    if (!row) return nullptr;
    // Its lower left corner at the cell's, which leaves the gap above it.
    row->setPosition(row->position() - row->boundsInParent().origin);
    row->childByTag<ControlButton>(kButton)->addHandler(this, &UIRewardBox::onCollectTempItem);
    return row;
}

void UIRewardBox::showEntry(Node& row, const std::string& key, const JsonValue& entry) {
    auto* card = row.childByTag<ItemCard>(kCard);
    card->showItem(std::to_string(entry["iid"].asInt()));
    card->setItemName("");
    row.childByTag<Label>(kName)->setString(card->getItemName());
    row.childByTag<Label>(kCount)->setString(std::to_string(entry["num"].asInt()));
    row.childByTag<ControlButton>(kButton)->setUserObject(create<StringObject>(key));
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

// The rows follow the merge of the whole delta, which comes next and is told with Notification::UiUpdate.
void UIRewardBox::onRequestCollectComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    // The delta removes what was collected, and brings what has arrived since the box was opened.
    reply.mergeBranch("tmppack");
    refreshHomeButton();
}

}  // namespace tarvo
