/*
 * Turns uids into generals, sorts them and shows them through a table view that reuses its cells.
 * Each cell holds a drag menu, whose item carries the plate that draws the general, so a plate is
 * reached by way of cell, menu and item. The selection is kept as a uid, which survives sorting
 * and cells going out of view. Touches on a plate's button come back to the list, which moves the
 * selection and then calls the screen's selectors.
 */
#include "Classes/Scenes/Samuri/SamuriList.h"

#include <algorithm>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/DragMenu.h"
#include "Classes/Scenes/Samuri/SamuriSorting.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"

namespace tarvo {
namespace {

constexpr int kMenuTag = 100;
constexpr float kTouchDownDelay = 0.1f;

UxMenu* menuIn(const TableViewCell* cell) {
    return cell ? cell->childByTag<UxMenu>(kMenuTag) : nullptr;
}

SamuriListNode* nodeIn(const UxMenu* menu) {
    return menu ? as<SamuriListNode>(dragItemOf(*menu)->getDraggable()) : nullptr;
}

void tell(const SamuriList::CellSelector& selector, SamuriListNode& cell) {
    if (selector) selector(cell);
}

}  // namespace

SamuriList* SamuriList::createWithData(const JsonValue& generals, Size size) {
    Uids uids;
    for (const auto& [uid, record] : generals.asObject()) uids.push_back(uid);
    return createWithArray(uids, size);
}

SamuriList* SamuriList::createWithArray(const Uids& uids, Size size) {
    return create<SamuriList>(uids, size);
}

SamuriList::SamuriList(const Uids& uids, Size size) {
    setSize(size);
    readGenerals(uids);
}

// A uid that yields no general is left out, so the uids can outnumber the generals. Indexes count
// generals, not uids.
void SamuriList::readGenerals(const Uids& uids) {
    m_uids = uids;
    m_generals.clear();
    for (const std::string& uid : m_uids) {
        if (Samuri* general = Samuri::createWithUUid(uid)) m_generals.emplace_back(general);
    }
}

void SamuriList::onEnter() {
    // The table marks the first entry. Coming back on stage keeps the order, the selection and the
    // scroll position.
    if (m_table) return;
    m_fresh = GamePlayerMgr::sharedPlayer().getFreshSamuri();
    sort();
    // No cell exists yet, so this just records the uid, and the frame appears when the cell is
    // built. A selection made before entering is kept.
    if (m_selectedUid.empty() && !m_generals.empty()) select(m_generals.front()->getUID());
    m_table = create<TableView>(this, size());
    addChild(m_table);
}

void SamuriList::setSamuriUIDSource(const Uids& uids) {
    // The order counts too: the same uids in another order are read anew.
    if (uids == m_uids) return;
    readGenerals(uids);
    sort();
}

void SamuriList::sort() {
    sortSamuris(m_generals, SortSettings::load(), m_fresh);
    reloadTable();
}

void SamuriList::reloadTable() {
    if (m_table) m_table->reloadData();
}

Samuri* SamuriList::getSamuriOfIndex(int index) const {
    if (m_generals.empty()) return nullptr;
    const auto place = static_cast<std::size_t>(index);
    // A negative index becomes a huge unsigned number, so it falls back to 0 like one past the
    // end.
    return m_generals[place < m_generals.size() ? place : 0];
}

Samuri* SamuriList::getSamuriOfIndexByUid(const std::string& uid) const {
    const int index = getIndexOfUid(uid);
    // The check must come first, since getSamuriOfIndex would turn kNoIndex into the first
    // general.
    return index == kNoIndex ? nullptr : getSamuriOfIndex(index);
}

int SamuriList::getIndexOfUid(const std::string& uid) const {
    const auto found = std::find_if(m_generals.begin(), m_generals.end(),
                                    [&](const Samuri* general) { return general->getUID() == uid; });
    return found == m_generals.end() ? kNoIndex : static_cast<int>(found - m_generals.begin());
}

UxMenu* SamuriList::getUserObjOfCellAtIndex(int index) const {
    return m_table ? menuIn(m_table->cellAtIndex(index)) : nullptr;
}

SamuriListNode* SamuriList::nodeAtIndex(int index) const {
    return nodeIn(getUserObjOfCellAtIndex(index));
}

SamuriListNode* SamuriList::getSamuriListNodeBySamuri(const Samuri& general) const {
    return nodeAtIndex(getIndexOfSamuri(general));
}

SamuriListNode* SamuriList::getSamuriListNodeByUid(const std::string& uid) const {
    return nodeAtIndex(getIndexOfUid(uid));
}

void SamuriList::redrawSamuri(const std::string& uid) {
    if (SamuriListNode* node = getSamuriListNodeByUid(uid)) node->revalidateNode(getSamuriOfIndexByUid(uid));
}

void SamuriList::select(const std::string& uid) {
    // The old plate loses its frame before the new one gains it, so selecting the same uid again
    // leaves it framed. Plates out of view are put right in tableCellAtIndex.
    if (SamuriListNode* node = getSamuriListNodeByUid(m_selectedUid)) node->setSelected(false);
    m_selectedUid = uid;
    if (SamuriListNode* node = getSamuriListNodeByUid(uid)) node->setSelected(true);
}

void SamuriList::showDetainInfoAtIndex(int index) {
    if (SamuriListNode* node = nodeAtIndex(index)) {
        // This takes the whole touch path, with the selector and any delay. When the cell has no
        // plate at hand, the first general is selected instead and no selector is called.
        onTouchDown(*node);
    } else if (!m_generals.empty()) {
        select(m_generals.front()->getUID());
    }
}

void SamuriList::scrollTo(const std::string& uid) {
    const int index = getIndexOfUid(uid);
    if (!m_table || index == kNoIndex) return;
    const float height = SamuriListNode::kSize.height;
    const float atTop = m_table->minOffset().y + static_cast<float>(index) * height;
    const float atBottom = atTop + height - size().height;
    // The offset moves just far enough. With a lowest offset of -1200, a 600 high list and cells
    // of 120, index 7 gives atTop -360 and atBottom -840. From -1200 the list goes to -840, from 0
    // to -360, and at -500 it stays.
    m_table->setContentOffset({0, std::min(std::max(m_table->contentOffset().y, atBottom), atTop)});
}

TableViewCell* SamuriList::tableCellAtIndex(TableView* table, int index) {
    Samuri* general = getSamuriOfIndex(index);
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = create<TableViewCell>();
    // A used cell has no plate either once a drop target has taken it.
    SamuriListNode* node = nodeIn(menuIn(cell));
    if (!node) node = creatListNode(*cell, general->getUID());
    if (!node) return nullptr;
    node->revalidateNode(general);
    // A reused plate still has the frame state of the general it showed before, so this is set
    // every time.
    node->setSelected(general->getUID() == m_selectedUid);
    return cell;
}

SamuriListNode* SamuriList::creatListNode(TableViewCell& cell, const std::string& uid) {
    SamuriListNode* node = GamePlayerMgr::getSamuriListNode(uid);
    if (!node) return nullptr;
    // The handlers capture the plate, not the general, so they stay right when the plate is reused
    // for another one.
    const auto listen = [&](ControlEvent event, void (SamuriList::*method)(SamuriListNode&)) {
        // The button is the plate's child, so the plate is there whenever it sends.
        node->getTouchButton()->addHandler(
            [call = guarded(this, method), node](Object*, ControlEvent) { call(*node); }, event);
    };
    listen(ControlEvent::TouchDown, &SamuriList::onTouchDown);
    listen(ControlEvent::DragInside, &SamuriList::onTouchMove);
    listen(ControlEvent::TouchUpInside, &SamuriList::onTouchUp);

    UxMenu* menu = makeDragMenu(*node);
    // The setting is read as the plate is made, so setIsDropable has no effect on plates that
    // already exist.
    menu->setEnabled(m_dropable);
    dragItemOf(*menu)->setEnabled(m_dropable);
    // A menu whose plate was dragged away is still in the cell, and under the same tag would be
    // found instead of the new one.
    cell.removeAllChildren();
    cell.addChild(menu, 0, kMenuTag);
    return node;
}

void SamuriList::onTouchDown(SamuriListNode& cell) {
    // The frame moves at once, even when the selector is delayed.
    select(cell.getSamuri()->getUID());
    if (!m_delaysTouchDown) return tell(m_onTouchDown, cell);
    m_moved = false;
    cell.runAction(Act::sequence(
        {Act::delay(kTouchDownDelay), Act::call(this, [this, &cell] { delayTouchDown(cell); })}));
}

void SamuriList::delayTouchDown(SamuriListNode& cell) {
    if (!m_moved) tell(m_onTouchDown, cell);
}

void SamuriList::onTouchMove(SamuriListNode& cell) {
    // This also cancels a waiting touch-down: a drag 0.05 s after the touch makes delayTouchDown
    // find the flag set and stay silent.
    m_moved = true;
    tell(m_onTouchMove, cell);
}

void SamuriList::onTouchUp(SamuriListNode& cell) {
    tell(m_onTouchUp, cell);
}

}  // namespace tarvo
