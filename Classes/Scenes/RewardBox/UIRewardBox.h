// The rewards that wait to be collected, one by one or, for a VIP, all at once.
#pragma once

#include <string>
#include <vector>

#include "Classes/Components/ClosablePopup.h"
#include "engine/widgets/TableView.h"

namespace tarvo {

class CallReply;
class ControlButton;
class JsonValue;

// Only the rows in view exist, so that a box of thousands opens and gives as fast as one of a few.
class UIRewardBox final : public ClosablePopup, public TableViewDataSource {
public:
    // Turns the popup into a menu screen, which nothing closes and which blocks nothing.
    void becomeMenuScreen();

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onClosing() override;

    // Reads the keys of the waiting entries anew and redraws the rows in view, keeping in view the entries
    // that were, wherever entries have come or gone above them.
    void revalidateList();

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(m_keys.size()); }
    Size tableCellSizeForIndex(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    Node* createRow();
    void showEntry(Node& row, const std::string& key, const JsonValue& entry);
    // How far the view has scrolled from the top of the list.
    float scrolled() const;

    void onCollectTempItem(Object* sender, ControlEvent);
    void onAllReceiveItem();
    void onAllReceiveSamuri();
    void onRequestCollectComplete(const CallReply& reply);

    Ref<Layer> m_RewardListPane;
    Ref<TableView> m_table;
    // The keys of the player data's entries, in the order of their texts, as the rows show them.
    std::vector<std::string> m_keys;
    Ref<ControlButton> m_AllReceiveItemBtn;
    Ref<ControlButton> m_AllReceiveSamuriBtn;
    Ref<Node> m_vipHint;
    Ref<Node> m_empty;
    Ref<Node> m_dim;
    Ref<Node> m_closeBtn;
};

}  // namespace tarvo
