/*
 * Draws a picture as a grid of three by three parts, cutting both the picture and the node along
 * each axis with Cuts. The corners keep their size, the edges stretch one way and the middle
 * stretches both ways. The cuts are worked out afresh for each draw, so a new size or new insets
 * need no update step.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvo {
namespace {

// The edges of the three pieces along one side, in the picture and on the node.
struct Cuts {
    // A picture 30 long with its middle from 10 to 20, on a node 100 long, is cut at 0, 10, 20, 30
    // and the node at 0, 10, 90, 100. On a node 10 long the caps need 20, so they are halved and
    // the node is cut at 0, 5, 5, 10.
    Cuts(float pictureLength, float middleStart, float middleEnd, float length) {
        const float start = std::clamp(middleStart, 0.0F, pictureLength);
        // Clamping from start keeps the cuts in rising order, so no part gets a negative size.
        const float end = std::clamp(middleEnd, start, pictureLength);
        const float caps = pictureLength - (end - start);
        // On a node too small for both caps they share the room.
        const float capScale = caps > length && caps > 0 ? length / caps : 1;
        picture = {0, start, end, pictureLength};
        node = {0, start * capScale, length - (pictureLength - end) * capScale, length};
    }

    std::array<float, 4> picture;
    std::array<float, 4> node;
};

}  // namespace

NineSlice::NineSlice(std::string_view picture, const Rect& capInsets) : m_capInsets(capInsets) {
    setPicture(picture);
}

NineSlice::NineSlice(SpriteFrame* frame, const Rect& capInsets) : m_capInsets(capInsets) {
    setFrame(frame);
}

void NineSlice::onFrameChanged() {
    if (size() == Size{}) setSize(pictureSize());
}

Rect NineSlice::capInsets() const {
    if (!m_capInsets.empty()) return m_capInsets;
    if (frame() && !frame()->capInsets().empty()) return frame()->capInsets();
    const Size whole = pictureSize();
    // Whole caps leave the rounding to the middle: a width of 32 gives caps of 10 and a middle of
    // 12.
    const Point cap{std::floor(whole.width / 3), std::floor(whole.height / 3)};
    return {cap, {whole.width - 2 * cap.x, whole.height - 2 * cap.y}};
}

void NineSlice::draw(Renderer& renderer, const Affine& world) {
    const Rect middle = capInsets();
    const Size area = size();
    const Cuts x(pictureSize().width, middle.minX(), middle.maxX(), area.width);
    const Cuts y(pictureSize().height, middle.minY(), middle.maxY(), area.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{{x.picture[column], y.picture[row]},
                            {x.picture[column + 1] - x.picture[column], y.picture[row + 1] - y.picture[row]}};
            // Picture rows count from the top but the node's y grows upwards, so on a node 100
            // high a top row of 10 starts at y 90.
            const Rect target{{x.node[column], area.height - y.node[row + 1]},
                              {x.node[column + 1] - x.node[column], y.node[row + 1] - y.node[row]}};
            drawPart(renderer, part, target, world);
        }
    }
}

}  // namespace tarvo
