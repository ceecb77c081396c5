// The arena's ranking, beside the prizes of its ranks.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"
#include "engine/widgets/TableView.h"

namespace tarvo {

class CallReply;
class PvpListNode;
class UxVList;

class UILeaderBorad final : public LayoutLayer, public TableViewDataSource {
public:
    void showRanking(JsonArray entries);
    // A request that went through takes the button from that player's row, for good.
    void onRequestFriendApplyComplete(const CallReply& reply, const std::string& name);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;

    void onLeadboardResponseComplete(const CallReply& reply);
    void revalidateItemReward(const JsonArray& prizes);
    Node* createItemNode(const JsonValue& prize);

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(m_ranking.size()); }
    Size tableCellSizeForIndex(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    PvpListNode* creatListNode(const JsonValue& entry);

    Ref<Layer> m_leaderBoardList;
    Ref<UxVList> m_rewardList;
    Ref<TableView> m_table;
    JsonArray m_ranking;
};

}  // namespace tarvo
