#include "engine/widgets/Menu.h"

#include "engine/widgets/Press.h"
#include "engine/widgets/Viewport.h"

namespace tarvo {

MenuItem* Menu::itemAt(Point world) const {
    if (isClippedAway(*this, world)) return nullptr;
    for (MenuItem* item : childrenOfType<MenuItem>()) {
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!m_enabled || !isShown()) return false;
    m_scrolling = false;
    select(itemAt(touch.location));
    return selectedItem() != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    m_scrolling = m_scrolling || hasBecomeScrolling(*this, touch);
    select(m_scrolling ? nullptr : itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    const Ref<MenuItem> item = selectedItem();
    select(nullptr);
    if (item && item->parent() == this && m_enabled) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem) m_selectedItem->setSelected(false);
    m_selectedItem = item;
    if (item) item->setSelected(true);
}

}  // namespace tarvo
