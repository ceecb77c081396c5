/*
 * Cuts a layer's drawing to its bounds and applies the same bounds when asked whether a point of a
 * node is in sight.
 */
#include "engine/widgets/Viewport.h"

#include "engine/render/Renderer.h"

namespace tarvo {

void Viewport::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Settled once, so that the push and the pop stay paired whatever happens while the children
    // draw.
    const bool clips = m_clipsToBounds && isVisible();
    if (clips) renderer.pushScissor((parentToWorld * toParent()).bounds({{}, size()}));
    Layer::visit(renderer, parentToWorld);
    if (clips) renderer.popScissor();
}

bool isClippedAway(const Node& node, Point world) {
    for (auto* view = node.findAncestor<Viewport>(); view; view = view->findAncestor<Viewport>()) {
        // Of nested views, a single clipping one that misses the point is enough to hide it.
        if (view->clipsToBounds() && !view->containsWorldPoint(world)) return true;
    }
    return false;
}

bool isShownAt(const Node& node, Point world) {
    return node.isShown() && node.containsWorldPoint(world) && !isClippedAway(node, world);
}

}  // namespace tarvo
