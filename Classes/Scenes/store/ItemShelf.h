// What the shop and the bag share: tabs, item cards four to a row, and a panel for the selected one.
#pragma once

#include <vector>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ItemCard;
class Label;
class Sprite;
class UxVList;

// Cards are known by their position in the tab on show. A row is read only when it comes into view.
class ItemShelf : public LayoutLayer {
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
    void fillRowsInView();
    void fillRow(Node& holder);

    int m_tab;
    int m_selected = kNoSelection;
    std::vector<Ref<ItemCard>> m_cards;  // null while their row is unread

    Ref<UxVList> m_ListPane;
    Ref<Layer> m_menuPane;
    Ref<Node> m_emptyHint;
    Ref<Sprite> m_ItemPicture;
    Ref<Label> m_ItemTitle;
    Ref<Label> m_ItemDesc;
};

}  // namespace tarvo
