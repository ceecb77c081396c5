/*
 * Tells when a held finger has stopped pressing a node and scrolls a layer around it instead, and
 * shrinks the drawing of a pressed node about its centre.
 */
#include "engine/widgets/Press.h"

#include "engine/scene/Layer.h"

namespace tarvo {
namespace {

constexpr float kLongestTapTravel = 20;
constexpr float kPressedScale = 0.95f;

}  // namespace

bool hasBecomeScrolling(const Node& node, const Touch& touch) {
    if ((touch.location - touch.start).length() <= kLongestTapTravel) return false;
    for (auto* layer = node.findAncestor<Layer>(); layer; layer = layer->findAncestor<Layer>()) {
        if (layer->scrollsByTouch()) return true;
    }
    return false;
}

Affine pressedLook(const Node& node, const Affine& parentToWorld) {
    // Scaling alone would pull the node towards its parent's origin. A centre at x = 100 scales to
    // 95, and the shift of 5 brings it back.
    const Point shift = node.boundsInParent().center() * (1 - kPressedScale);
    return parentToWorld * Affine{kPressedScale, 0, 0, kPressedScale, shift.x, shift.y};
}

}  // namespace tarvo
