#include "Classes/Scenes/store/ItemShelf.h"

#include <algorithm>

#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kCardsPerRow = 4;
constexpr float kRowHeight = 144;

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
    m_ListPane->setKnobImage(nullptr);
    markOpenTab();
    schedule(&ItemShelf::fillRowsInView);
}

void ItemShelf::onShowTypeList(Object* sender) {
    m_tab = as<Node>(sender)->tag();
    markOpenTab();
    m_ListPane->setScrollBegin();
    onTabOpened();
}

void ItemShelf::markOpenTab() {
    for (auto* tab : m_menuPane->childrenOfType<ControlButton>()) tab->setEnabled(tab->tag() != m_tab);
}

void ItemShelf::showCards(int count) {
    const float scrolled =
        m_cards.empty() ? 0
                        : m_ListPane->getContentPane()->position().y - m_ListPane->getContentPanePosYMin();
    m_ListPane->clear();
    m_cards.assign(count, nullptr);
    m_selected = kNoSelection;
    m_emptyHint->setVisible(count == 0);

    for (int first = 0; first < count; first += kCardsPerRow) {
        auto* holder = create<Node>();
        holder->setSize({m_ListPane->size().width, kRowHeight});
        holder->setUserObject(create<IntObject>(first));
        m_ListPane->appendChild(holder);
    }
    m_ListPane->getContentPane()->setY(
        std::min(m_ListPane->getContentPanePosYMin() + scrolled, m_ListPane->getContentPanePosYMax()));
    fillRowsInView();
}

void ItemShelf::fillRowsInView() {
    const Node& pane = *m_ListPane->getContentPane();
    for (Node* holder : pane.children()) {
        const float bottom = pane.position().y + holder->boundsInParent().minY();
        const bool inView = bottom > -kRowHeight && bottom < m_ListPane->size().height;
        if (inView && holder->children().empty()) fillRow(*holder);
    }
}

void ItemShelf::fillRow(Node& holder) {
    Node* row = LayoutReaderHelper::createNode("node_props_item", nullptr, holder.size());
    if (!row) return;
    holder.addChild(row);
    for (ItemCard* card : row->childrenOfType<ItemCard>()) {
        const int position = intOf(holder.userObject()) + card->tag() - 1;
        if (position >= static_cast<int>(m_cards.size())) continue;
        m_cards[position] = card;
        fillCard(*card, position);
        card->setPhotoHandler(this, &ItemShelf::onCardTapped, create<IntObject>(position));
        if (position == m_selected) card->setItemSelectedState();
    }
}

void ItemShelf::onCardTapped(Object* sender) {
    select(intOf(as<Node>(sender)->userObject()));
}

void ItemShelf::restoreItemNormState() {
    if (m_selected != kNoSelection && m_cards[m_selected]) m_cards[m_selected]->setItemNormState();
}

void ItemShelf::select(int position) {
    restoreItemNormState();
    m_selected = position;
    if (m_cards[position]) m_cards[position]->setItemSelectedState();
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
