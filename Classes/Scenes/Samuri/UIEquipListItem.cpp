/*
 * Shows one stack of the pack as a row and keeps its key, which a tap hands to the generals screen
 * above it.
 */
#include "Classes/Scenes/Samuri/UIEquipListItem.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Scenes/Samuri/UISamuriList.h"
#include "base/Text.h"

namespace tarvo {

void UIEquipListItem::bind(Binder& b) {
    m_view.bind(b);
    b.member("m_EquipUpState", m_EquipUpState);
    b.member("m_selectedSpr", m_selectedSpr);
    b.control("onMenuItemClicked", &UIEquipListItem::onMenuItemClicked);
}

void UIEquipListItem::revalidate(const std::string& itemUid) {
    m_itemUid = itemUid;
    setTag(leadingInt(itemUid));
    const JsonValue& stack = GamePlayerMgr::getItemData()[itemUid];
    m_view.show(itemRowOf(stack));
    // Sets the mark from the pack as it is now; a later change needs setEquipUpState() or another
    // revalidate().
    setEquipUpState(isWorn(stack));
}

void UIEquipListItem::onMenuItemClicked() {
    auto* screen = findAncestor<UISamuriList>();
    // The row finds the screen through its ancestors, so a tap does nothing while it is outside
    // one.
    if (!screen) return;
    screen->onShowCurSelectEquip(m_itemUid);
    screen->setCurSelectEquip(m_itemUid);
}

}  // namespace tarvo
