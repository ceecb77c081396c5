// The generals screen's equipment panel, which takes the place of the list and of the skills or stones.
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Scenes/Samuri/UIEquipListItem.h"
#include "Classes/Scenes/Samuri/UISamuriList.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

const JsonValue& stackOf(const std::string& itemUid) {
    return GamePlayerMgr::getItemData()[itemUid];
}

std::vector<UIEquipListItem*> rowsOf(const UxVList& list) {
    return list.getContentPane()->childrenOfType<UIEquipListItem>();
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

void UISamuriList::onShowDefaultEquipItem(const std::string& itemUid) {
    m_wornItemUid = itemUid == "0" ? "" : itemUid;
    if (const JsonValue& stack = stackOf(m_wornItemUid); stack.isNull()) {
        m_EquipIcon->setNormalPicture("ui_fm_prop_bg_line.png");
    } else {
        m_EquipIcon->setNormalFrame(ItemCard::pictureFrame(itemRowOf(stack)["image"].asString()));
    }
    showEquipItem(m_wornItemUid);
}

void UISamuriList::showEquipItem(const std::string& itemUid) {
    const JsonValue& stack = stackOf(itemUid);
    if (stack.isNull()) {
        m_equipView.clear();
    } else {
        m_equipView.show(itemRowOf(stack));
    }
    m_equipHint->setVisible(stack.isNull());
    const bool wearsIt = !itemUid.empty() && itemUid == m_wornItemUid;
    m_EquipUnload->setVisible(wearsIt);
    m_EquipUpBtn->setVisible(!wearsIt);
}

void UISamuriList::onEquipIconMenuClick() {
    const bool opens = !m_EquipPanel->isVisible();
    showPanes(opens);
    if (!opens) return;
    showEquipItem(m_wornItemUid);
    revalidateEquipList();
}

void UISamuriList::revalidateEquipList() {
    m_EquipiListPane->clear();
    const std::vector<std::string> itemUids = equipmentStacks(GamePlayerMgr::getItemData());
    m_noEquipment->setVisible(itemUids.empty());
    for (const std::string& itemUid : itemUids) {
        auto* row = LayoutReaderHelper::createLayer<UIEquipListItem>("node_equip_list");
        if (!row) return;
        row->revalidate(itemUid);
        m_EquipiListPane->appendChild(row);
    }
}

void UISamuriList::setCurSelectEquip(const std::string& itemUid) {
    m_pickedItemUid = itemUid;
    showEquipItem(itemUid);
    for (UIEquipListItem* row : rowsOf(*m_EquipiListPane))
        row->setEquipItemSelected(row->itemUid() == itemUid);
}

void UISamuriList::updateEquipListPanel_IE_State() {
    for (UIEquipListItem* row : rowsOf(*m_EquipiListPane))
        row->setEquipUpState(isWorn(stackOf(row->itemUid())));
}

void UISamuriList::onEquipBtnClick() {
    if (m_pickedItemUid.empty()) return;
    if (m_wornItemUid.empty()) return requestEquip();
    // The worn item comes off first, so it stays on when the picked one is not to be had.
    if (isWorn(stackOf(m_pickedItemUid))) return;
    HttpNetworkManager::requestSamuraiUnload({this, &UISamuriList::onResponseEquipReplace},
                                             shownSamuri()->getUID());
}

void UISamuriList::onEquipUnloadBtnClick() {
    if (m_wornItemUid.empty()) return;
    HttpNetworkManager::requestSamuraiUnload({this, &UISamuriList::onResponseEquipChange},
                                             shownSamuri()->getUID());
}

void UISamuriList::requestEquip() {
    HttpNetworkManager::requestSamuraiEquip({this, &UISamuriList::onResponseEquipChange},
                                            shownSamuri()->getUID(), m_pickedItemUid);
}

void UISamuriList::onResponseEquipChange(const CallReply& reply) {
    if (takeReply(reply)) updateEquipListPanel_IE_State();
}

void UISamuriList::onResponseEquipReplace(const CallReply& reply) {
    onResponseEquipChange(reply);
    if (reply.ok()) requestEquip();
}

}  // namespace tarvo
