/*
 * Takes touches at popup priority and closes on one outside the panel, or on any touch when there
 * is no panel child.
 */
#include "Classes/Components/ClosablePopup.h"

#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TouchPriority.h"

namespace tarvo {

void ClosablePopup::close() {
    onClosing();
    removeFromParent();
}

bool ClosablePopup::init() {
    swallowTouchesAt(TouchPriority::Popup);
    return true;
}

bool ClosablePopup::onTouchBegan(const Touch& touch) {
    const Node* panel = childByTag(Tag::PopupPanel);
    if (panel && panel->containsWorldPoint(touch.location)) return false;
    close();
    return true;
}

}  // namespace tarvo
