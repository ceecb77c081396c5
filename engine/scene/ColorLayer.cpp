/*
 * Fills one rectangle, reading size and colour at every draw, so that later changes to them need
 * no work here.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace tarvo {

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    setOpacity(fill.a);
}

ColorLayer::ColorLayer(Color fill, Size size) : ColorLayer(fill) {
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
    renderer.fillRect({{}, size()}, drawColor(), world);
}

}  // namespace tarvo
