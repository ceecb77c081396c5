/*
 * Clips with the renderer's scissor rectangle: the node is visited once inside the stencil's box
 * or, when inverted, once for each band around it that is not empty.
 */
#include "engine/scene/ClippingNode.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

// Below, above, to the left and to the right of the hole.
std::array<Rect, 4> bandsAround(const Rect& hole, Size window) {
    // The side bands are only as high as the hole, so no two bands overlap.
    return {Rect{{}, {window.width, hole.minY()}},
            Rect{{0, hole.maxY()}, {window.width, window.height - hole.maxY()}},
            Rect{{0, hole.minY()}, {hole.minX(), hole.size.height}},
            Rect{{hole.maxX(), hole.minY()}, {window.width - hole.maxX(), hole.size.height}}};
}

}  // namespace

void ClippingNode::visit(Renderer& renderer, const Affine& parentWorld) {
    const auto visitInside = [&](const Rect& area) {
        if (area.empty()) return;
        renderer.pushScissor(area);
        Node::visit(renderer, parentWorld);
        renderer.popScissor();
    };
    // Without a stencil the box is empty: nothing is shown or, when inverted, everything, as one
    // band then covers the window.
    const Rect box = m_stencil
                         ? (parentWorld * toParent() * m_stencil->toParent()).bounds(m_stencil->drawnBounds())
                         : Rect{};
    if (!m_inverted) return visitInside(box);
    for (const Rect& band : bandsAround(box, windowSize())) visitInside(band);
}

}  // namespace tarvo
