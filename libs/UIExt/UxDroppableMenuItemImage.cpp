#include "libs/UIExt/UxDroppableMenuItemImage.h"

namespace tarvo {

void UxDroppableMenuItemImage::setDraggable(Node* node) {
    removeChild(m_draggable);
    if (!node) return;
    node->removeFromParent(Cleanup::No);
    m_draggable = node;
    addChild(node, 0);
    // Filters and listeners run as copies, since they may replace themselves.
    if (const auto listener = m_listener) listener(this, node);
}

bool UxDroppableMenuItemImage::accept(UxDroppable* source, Node* node) {
    const auto filter = m_filter;
    return !filter || filter(source, node, this);
}

void UxDroppableMenuItemImage::onChildRemoved(Node& child) {
    if (&child == m_draggable) m_draggable = nullptr;
}

}  // namespace tarvo
