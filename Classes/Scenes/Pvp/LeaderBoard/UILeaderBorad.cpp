/*
 * Shows the arena ranking in a table that reuses its cells, and the prizes in a plain list.
 * Loading the layout creates the table while m_ranking is still empty and then asks the server;
 * one reply fills both lists. The table reads its row count and contents from m_ranking, so a
 * change is made there first and the table is told afterwards.
 */
#include "Classes/Scenes/Pvp/LeaderBoard/UILeaderBorad.h"

#include <fmt/core.h>

#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Pvp/LeaderBoard/PvpListNode.h"
#include "Classes/Scenes/Pvp/PrizeRow.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr Size kCellSize{634, 120};
constexpr int kTableTag = 100;
constexpr int kRowTag = 100;
constexpr int kRanksTag = 3;
constexpr int kNoLongerAskable = 1;  // a "friend_status"

// A single rank is written once and a span with both ends: 1 and 1 give "1" with the unit, 4 and
// 10 give "4~10" with the unit.
std::string describeRanks(int first, int last) {
    const std::string unit = getString("pvp_ranknumber");
    return first == last ? fmt::format("{}  {}", first, unit) : fmt::format("{}~{} {}", first, last, unit);
}

}  // namespace

void UILeaderBorad::bind(Binder& b) {
    b.member("m_leaderBoardList", m_leaderBoardList);
    b.member("m_rewardList", m_rewardList);
}

void UILeaderBorad::onLayoutLoaded() {
    m_table = create<TableView>(this, m_leaderBoardList->size());
    m_leaderBoardList->addChild(m_table, kTableTag, kTableTag);
    // Sent after the table exists, since the reply handler reloads it.
    HttpNetworkManager::requestPVPLeaderBoadList({this, &UILeaderBorad::onLeadboardResponseComplete});
}

void UILeaderBorad::onLeadboardResponseComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    showRanking(reply.data()["list"].asArray());
    revalidateItemReward(reply.data()["top_3"].asArray());
}

void UILeaderBorad::showRanking(JsonArray entries) {
    m_ranking = std::move(entries);
    m_table->reloadData();
}

void UILeaderBorad::onRequestFriendApplyComplete(const CallReply& reply, const std::string& name) {
    if (!reply.ok()) return;
    for (std::size_t index = 0; index < m_ranking.size(); ++index) {
        // The name is the only key the request carried. The search goes on after a match, so each
        // entry with that name is marked.
        if (m_ranking[index].get("name").asString() != name) continue;
        // Written to the entry, not just to the row: a cell that is scrolled away and filled again
        // must still hide the button.
        m_ranking[index]["friend_status"] = kNoLongerAskable;
        m_table->updateCellAtIndex(static_cast<int>(index));
    }
}

void UILeaderBorad::revalidateItemReward(const JsonArray& prizes) {
    for (const JsonValue& prize : prizes) {
        if (Node* row = createItemNode(prize)) m_rewardList->appendChild(row);
    }
}

Node* UILeaderBorad::createItemNode(const JsonValue& prize) {
    Node* row = createPrizeRow("node_pvp_reward", *this, prize);
    if (auto* ranks = row ? row->childByTag<Label>(kRanksTag) : nullptr) {
        ranks->setString(describeRanks(prize["rank_start"].asInt(), prize["rank_end"].asInt()));
    }
    return row;
}

Size UILeaderBorad::tableCellSizeForIndex(TableView*, int) {
    return kCellSize;
}

TableViewCell* UILeaderBorad::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = create<TableViewCell>();
    // A reused cell normally brings its row along, which is only refilled. A new cell, or one
    // whose row could not be created earlier, gets a row here; if that fails, the cell stays
    // empty.
    if (auto* row = cell->childByTag<PvpListNode>(kRowTag)) {
        row->revalidate(m_ranking[index]);
    } else if (PvpListNode* made = creatListNode(m_ranking[index])) {
        cell->addChild(made, kRowTag, kRowTag);
    }
    return cell;
}

PvpListNode* UILeaderBorad::creatListNode(const JsonValue& entry) {
    auto* row = LayoutReaderHelper::createLayer<PvpListNode>("node_pvp_leaderboard", this);
    if (row) row->revalidate(entry);
    return row;
}

}  // namespace tarvo
