// What the shop and the bag share: tabs, item cards four to a row, and a panel for the selected one.
#pragma once

#include <vector>

#include "engine/layout/LayoutLayer.h"
#include "engine/widgets/TableView.h"

namespace tarvo {

class ItemCard;
class Label;
class Sprite;

// Cards are known by their position in the tab on show. Only the rows in view exist, so that a full bag
// opens and scrolls as fast as a few stacks.
class ItemShelf : public LayoutLayer, public TableViewDataSource {
protected:
    static constexpr int kNoSelection = -1;

    explicit ItemShelf(int firstTab) : m_tab(firstTab) {}
    void bind(Binder& b) override;
    void onEnter() override;

    // The tag of the open tab's button.
    int currentTab() const { return m_tab; }
    int selectedPosition() const { return m_selected; }
    // Replaces the cards, none of them selected. The list stays where it was scrolled to.
    void showCards(int count);
    void select(int position);
    void describeItem(int itemId);
    void describeNothing();

private:
    virtual void onTabOpened() = 0;
    virtual void fillCard(ItemCard& card, int position) = 0;
    virtual void revalidateItemInfo(int position) = 0;

    void onShowTypeList(Object* sender);
    void markOpenTab();
    void onCardTapped(Object* sender);
    void restoreItemNormState();

    // node_props_item's height.
    static constexpr float kRowHeight = 144;
    Size rowSize() const { return {m_ListPane->size().width, kRowHeight}; }
    int numberOfCellsInTableView(TableView*) override;
    Size tableCellSizeForIndex(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    void fillRow(Node& row, int first);
    // Null while its row is out of view.
    ItemCard* cardAt(int position) const;

    int m_tab;
    int m_selected = kNoSelection;
    int m_count = 0;

    Ref<Layer> m_ListPane;
    Ref<TableView> m_table;
    Ref<Layer> m_menuPane;
    Ref<Node> m_emptyHint;
    Ref<Sprite> m_ItemPicture;
    Ref<Label> m_ItemTitle;
    Ref<Label> m_ItemDesc;
};

}  // namespace tarvo
