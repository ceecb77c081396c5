#include "engine/scene/Sprite.h"

#include <cmath>

namespace tarvo {

Sprite::Sprite(Texture* texture) : Sprite(createRef<SpriteFrame>(texture).get()) {}

void Sprite::onFrameChanged() {
    setTextureRect({{}, pictureSize()});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setSize(rect.size);
}

Affine Sprite::mirror() const {
    return {.a = m_flipX ? -1.0F : 1.0F,
            .d = m_flipY ? -1.0F : 1.0F,
            .tx = m_flipX ? m_textureRect.size.width : 0,
            .ty = m_flipY ? m_textureRect.size.height : 0};
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    const Rect picture{{}, pictureSize()};
    if (picture.empty()) return;
    const Affine mirrored = m_flipX || m_flipY ? world * mirror() : world;
    if (m_textureRect == picture) return drawPart(renderer, picture, picture, mirrored);
    if (!m_repeating) return drawTile(renderer, {}, mirrored);

    const Size tile = picture.size;
    const auto firstTile = [](float start, float side) { return std::floor(start / side) * side; };
    for (float y = firstTile(m_textureRect.minY(), tile.height); y < m_textureRect.maxY(); y += tile.height) {
        for (float x = firstTile(m_textureRect.minX(), tile.width); x < m_textureRect.maxX();
             x += tile.width) {
            drawTile(renderer, {x, y}, mirrored);
        }
    }
}

// Draws what the texture rectangle shows of a copy of the picture with its top left corner there.
void Sprite::drawTile(Renderer& renderer, Point corner, const Affine& world) const {
    const Rect shown = m_textureRect.intersection({corner, pictureSize()});
    const Point place{shown.minX() - m_textureRect.minX(), m_textureRect.maxY() - shown.maxY()};
    drawPart(renderer, {shown.origin - corner, shown.size}, {place, shown.size}, world);
}

}  // namespace tarvo
