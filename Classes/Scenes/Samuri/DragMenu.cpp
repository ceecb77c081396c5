/*
 * Wraps a card in a menu with one draggable item of the same size, and finds that item again by
 * its tag. Callers reach the card through the item's draggable.
 */
#include "Classes/Scenes/Samuri/DragMenu.h"

#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"

namespace tarvo {
namespace {

constexpr int kItemTag = 100;

}  // namespace

UxMenu* makeDragMenu(Node& card) {
    const Size size = card.size();
    auto* item = create<UxDroppableMenuItemImage>();
    item->setSize(size);
    item->centerIn(size);
    // Item and card share one centre, so the touch area covers the card.
    card.centerIn(size);
    item->setDraggable(&card);

    auto* menu = create<UxMenu>();
    menu->setSize(size);
    menu->setPosition({});
    menu->addChild(item, 0, kItemTag);
    return menu;
}

UxDroppableMenuItemImage* dragItemOf(const UxMenu& menu) {
    return menu.childByTag<UxDroppableMenuItemImage>(kItemTag);
}

}  // namespace tarvo
