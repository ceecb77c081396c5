// The generals screen's equipment panel, which takes the place of the list and of the skills or stones.
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Scenes/Samuri/UIEquipListItem.h"
#include "Classes/Scenes/Samuri/UISamuriList.h"
#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {
namespace {

const JsonValue& stackOf(const std::string& itemUid) {
    return GamePlayerMgr::getItemData()[itemUid];
}

bool CanEquipUpItem(const std::string& itemUid) {
    return !isWorn(stackOf(itemUid));
}

// A row of node_equip_list, stacked with no gap.
constexpr Size kRowSize{230, 100};

// A cell holds one row, whose tag is its stack's.
UIEquipListItem* rowIn(const TableViewCell& cell) {
    // A cell fresh from create has no row yet, so null tells tableCellAtIndex to make one and
    // equipRowsInView to pass the cell over.
    const std::vector<UIEquipListItem*> rows = cell.childrenOfType<UIEquipListItem>();
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

void UISamuriList::bindEquipPanel(Binder& b) {
    m_equipView.bind(b);
    b.member("m_EquipIcon", m_EquipIcon);
    b.member("m_EquipPanel", m_EquipPanel);
    b.member("m_EquipiListPane", m_EquipiListPane);
    b.member("m_noEquipment", m_noEquipment);
    b.member("m_equipHint", m_equipHint);
    b.member("m_EquipUpBtn", m_EquipUpBtn);
    b.member("m_EquipUnload", m_EquipUnload);
    b.control("onEquipIconMenuClick", &UISamuriList::onEquipIconMenuClick);
    b.control("onEquipBtnClick", &UISamuriList::onEquipBtnClick);
    b.control("onEquipUnloadBtnClick", &UISamuriList::onEquipUnloadBtnClick);
}

// The table takes its size from the pane, so it can only be made once the layout has filled
// m_EquipiListPane. This screen is its data source, through tableCellSizeForIndex and
// tableCellAtIndex.
void UISamuriList::onLayoutLoaded() {
    m_equipTable = create<TableView>(this, m_EquipiListPane->size());
    m_EquipiListPane->addChild(m_equipTable);
}

// The uid "0" means that nothing is worn and is kept as the empty string, which is what the
// buttons and requests test for. The picture needs a stack, while the buttons go by the uid alone:
// "0" brings up the equip button, and any other uid that is not empty brings up the unload button.
void UISamuriList::onShowDefaultEquipItem(const std::string& itemUid) {
    const JsonValue& stack = stackOf(itemUid);
    m_wornItemUid = itemUid == "0" ? "" : itemUid;
    if (stack.isNull()) {
        restDefaultEquipPanel();
    } else {
        m_EquipIcon->setNormalFrame(ItemCard::pictureFrame(itemRowOf(stack)["image"].asString()));
        showEquipItem(itemUid);
    }
    showEquipButtons(!m_wornItemUid.empty());
}

void UISamuriList::restDefaultEquipPanel() {
    m_EquipIcon->setNormalPicture("ui_fm_prop_bg_line.png");
    m_equipView.clear();
    m_equipHint->setVisible(true);
}

void UISamuriList::showEquipItem(const std::string& itemUid) {
    m_equipView.show(itemRowOf(stackOf(itemUid)));
    m_equipHint->setVisible(false);
}

void UISamuriList::showEquipButtons(bool wearsIt) {
    m_EquipUnload->setVisible(wearsIt);
    m_EquipUpBtn->setVisible(!wearsIt);
}

void UISamuriList::onEquipIconMenuClick() {
    const bool opens = !m_EquipPanel->isVisible();
    showPanes(opens);
    if (!opens) return;
    // With nothing worn the last pick stays on show, since the equip button would put it on.
    if (!m_wornItemUid.empty()) onShowDefaultEquipItem(shownSamuri()->getSkillExtID());
    revalidateEquipList();
}

// Each opening reads the pack anew and shows the first rows, none of them marked.
void UISamuriList::revalidateEquipList() {
    m_equipStacks = equipmentStacks(GamePlayerMgr::getItemData());
    // The stacks and the mark have to be set before reloadData, which has tableCellAtIndex read
    // both.
    m_markedItemUid.clear();
    m_noEquipment->setVisible(m_equipStacks.empty());
    m_equipTable->reloadData();
    m_equipTable->setContentOffset(m_equipTable->minOffset());
}

Size UISamuriList::tableCellSizeForIndex(TableView*, int) {
    return kRowSize;
}

// Cells are reused, so a row may still show another stack: both its content and its mark are set
// anew on each call. If the row's layout cannot be created, the cell goes back empty instead of
// null.
TableViewCell* UISamuriList::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = create<TableViewCell>();
    UIEquipListItem* row = rowIn(*cell);
    if (!row && (row = onCreateEquipListItem())) cell->addChild(row);
    if (!row) return cell;
    const std::string& itemUid = m_equipStacks[static_cast<std::size_t>(index)];
    row->revalidate(itemUid);
    row->setEquipItemSelected(itemUid == m_markedItemUid);
    return cell;
}

UIEquipListItem* UISamuriList::onCreateEquipListItem() {
    return LayoutReaderHelper::createLayer<UIEquipListItem>("node_equip_list");
}

// Covers the rows the table holds at the moment. Others get their content and mark from
// tableCellAtIndex when they scroll in.
std::vector<UIEquipListItem*> UISamuriList::equipRowsInView() const {
    std::vector<UIEquipListItem*> rows;
    for (const TableViewCell* cell : m_equipTable->container()->childrenOfType<TableViewCell>()) {
        if (UIEquipListItem* row = rowIn(*cell)) rows.push_back(row);
    }
    return rows;
}

void UISamuriList::onShowCurSelectEquip(const std::string& itemUid) {
    m_pickedItemUid = itemUid;
    showEquipItem(itemUid);
}

// m_markedItemUid outlives the rows, so a marked row that scrolls out and back is marked again.
// Picking the worn item brings up the unload button, and picking another brings up the equip
// button.
void UISamuriList::setCurSelectEquip(const std::string& itemUid) {
    showEquipButtons(itemUid == m_wornItemUid);
    m_markedItemUid = itemUid;
    for (UIEquipListItem* row : equipRowsInView()) {
        row->setEquipItemSelected(row->itemUid() == itemUid);
    }
}

// Redraws only the worn state of the rows, which keeps the scroll position and the mark that
// revalidateEquipList would reset.
void UISamuriList::updateEquipListPanel_IE_State() {
    for (UIEquipListItem* row : equipRowsInView()) {
        row->setEquipUpState(isWorn(stackOf(row->itemUid())));
    }
}

void UISamuriList::onEquipBtnClick() {
    if (m_pickedItemUid.empty()) return;
    if (m_wornItemUid.empty()) return requestEquip();
    // The worn item comes off first, so it stays on when the picked one is not to be had.
    if (!CanEquipUpItem(m_pickedItemUid)) return;
    // The swap takes two requests: this one takes the old item off, and onResponseEquipReplace
    // sends the second once the first has succeeded.
    HttpNetworkManager::requestSamuraiUnload({this, &UISamuriList::onResponseEquipReplace},
                                             shownSamuri()->getUID());
}

void UISamuriList::onEquipUnloadBtnClick() {
    if (m_wornItemUid.empty()) return;
    HttpNetworkManager::requestSamuraiUnload({this, &UISamuriList::onResponseEquipUnload},
                                             shownSamuri()->getUID());
}

void UISamuriList::requestEquip() {
    HttpNetworkManager::requestSamuraiEquip({this, &UISamuriList::onResponseEquipUp}, shownSamuri()->getUID(),
                                            m_pickedItemUid);
}

// A failed reply leaves the panel as it was. Otherwise the general is refreshed first, since
// revalidate is handed the shown general, and the rows come last.
void UISamuriList::takeEquipReply(const CallReply& reply) {
    if (!reply.ok()) return;
    refreshShownSamuri(reply);
    revalidate(shownSamuri());
    updateEquipListPanel_IE_State();
}

// The picked uid waits in m_pickedItemUid during the unload. If the unload fails, no equip request
// follows.
void UISamuriList::onResponseEquipReplace(const CallReply& reply) {
    takeEquipReply(reply);
    if (reply.ok()) requestEquip();
}

}  // namespace tarvo
