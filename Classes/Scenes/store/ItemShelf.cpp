/*
 * Shows a tabbed shelf of item cards, four to a table row, with one selected card and a panel that
 * describes it. Opening a tab calls onTabOpened; showCards sets the number of cards and reloads
 * the table, which asks back for its rows and has each card filled by fillCard. A tap leads
 * through select to revalidateItemInfo. Cards are known by their position in the whole list, from
 * which row and column are derived. The table is created on entering, so showCards must not be
 * called earlier.
 */
#include "Classes/Scenes/store/ItemShelf.h"

#include <algorithm>

#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kCardsPerRow = 4;
constexpr int kRowTag = 100;

// node_props_item tags its cards 1 to 4, from the left.
int columnOf(const ItemCard& card) {
    return card.tag() - 1;
}

}  // namespace

void ItemShelf::bind(Binder& b) {
    b.member("m_ListPane", m_ListPane);
    b.member("m_menuPane", m_menuPane);
    b.member("m_emptyHint", m_emptyHint);
    b.member("m_ItemPicture", m_ItemPicture);
    b.member("m_ItemTitle", m_ItemTitle);
    b.member("m_ItemDesc", m_ItemDesc);
    b.control("onShowTypeList", &ItemShelf::onShowTypeList);
}

void ItemShelf::onEnter() {
    // Entering again keeps the table that is already there.
    if (!m_table) {
        m_table = create<TableView>(this, m_ListPane->size());
        m_ListPane->addChild(m_table);
    }
    markOpenTab();
}

void ItemShelf::onShowTypeList(Object* sender) {
    m_tab = as<Node>(sender)->tag();
    markOpenTab();
    // The new tab's list should not open at the scroll position of the old one.
    m_table->setContentOffset(m_table->minOffset());
    onTabOpened();
}

void ItemShelf::markOpenTab() {
    // The open tab's button is disabled, so it cannot be tapped again.
    for (auto* tab : m_menuPane->childrenOfType<ControlButton>()) tab->setEnabled(tab->tag() != m_tab);
}

void ItemShelf::showCards(int count) {
    m_count = count;
    // Positions refer to the old list, so the selection must go before the table is filled again.
    m_selected = kNoSelection;
    m_emptyHint->setVisible(count == 0);
    m_table->reloadData();
}

int ItemShelf::numberOfCellsInTableView(TableView*) {
    // Rounds up: 8 cards make 2 rows, 9 make 3, and none make 0.
    return (m_count + kCardsPerRow - 1) / kCardsPerRow;
}

Size ItemShelf::tableCellSizeForIndex(TableView*, int) {
    return rowSize();
}

TableViewCell* ItemShelf::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = create<TableViewCell>();
    const int first = index * kCardsPerRow;
    // The last row, when short, is read anew, so that its unused places look as the layout has them.
    Node* row = cell->childByTag(kRowTag);
    // With 10 cards, row 2 starts at 8 and 12 > 10, so it is rebuilt; row 1 ends at 8 and a reused
    // row will do, as all four places are filled again.
    if (row && first + kCardsPerRow > m_count) {
        row->removeFromParent();
        row = nullptr;
    }
    if (!row && (row = LayoutReaderHelper::createNode("node_props_item", nullptr, rowSize()))) {
        cell->addChild(row, 0, kRowTag);
    }
    // If the layout cannot be built, the cell is returned empty.
    if (row) fillRow(*row, first);
    return cell;
}

void ItemShelf::fillRow(Node& row, int first) {
    for (ItemCard* card : row.childrenOfType<ItemCard>()) {
        const int position = first + columnOf(*card);
        // Places past the last card stay as the layout made them.
        if (position >= m_count) continue;
        fillCard(*card, position);
        // The position travels with the card and is read again in onCardTapped. It is set anew on
        // each fill, because a reused row stands for other positions.
        card->setPhotoHandler(this, &ItemShelf::onCardTapped, create<IntObject>(position));
        // Showing the item has cleared the mark that the card may have had in another place.
        if (position == m_selected) card->setItemSelectedState();
    }
}

// Position 6 is row 1, column 2, the card tagged 3. The result is null when the table has no cell
// for that row.
ItemCard* ItemShelf::cardAt(int position) const {
    const TableViewCell* cell = m_table->cellAtIndex(position / kCardsPerRow);
    const Node* row = cell ? cell->childByTag(kRowTag) : nullptr;
    if (!row) return nullptr;
    for (ItemCard* card : row->childrenOfType<ItemCard>()) {
        if (columnOf(*card) == position % kCardsPerRow) return card;
    }
    return nullptr;
}

void ItemShelf::onCardTapped(Object* sender) {
    select(intOf(as<Node>(sender)->userObject()));
}

// Takes off the mark but keeps m_selected. A card without a cell needs nothing here, since fillRow
// sets marks from m_selected.
void ItemShelf::restoreItemNormState() {
    if (m_selected == kNoSelection) return;
    if (ItemCard* card = cardAt(m_selected)) card->setItemNormState();
}

void ItemShelf::select(int position) {
    // Must run before m_selected changes, as it finds the old card by it.
    restoreItemNormState();
    m_selected = position;
    if (ItemCard* card = cardAt(position)) card->setItemSelectedState();
    revalidateItemInfo(position);
}

void ItemShelf::describeItem(int itemId) {
    const JsonValue& item = getUnitByID(&DatModule::itembase, itemId);
    m_ItemPicture->setFrame(ItemCard::pictureFrame(item["image"].asString()));
    m_ItemTitle->setString(getString(item["name"].asString()));
    m_ItemDesc->setString(getString(item["desc"].asString()));
}

void ItemShelf::describeNothing() {
    m_ItemPicture->setFrame(nullptr);
    m_ItemTitle->setString("");
    m_ItemDesc->setString("");
}

}  // namespace tarvo
