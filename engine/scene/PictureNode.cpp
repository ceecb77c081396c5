/*
 * Holds a frame with its texture and draws parts of it for derived nodes. setFrame() stores both
 * before it calls onFrameChanged(), so an override can already read the new size.
 */
#include "engine/scene/PictureNode.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/FrameCache.h"

namespace tarvo {

PictureNode::PictureNode() {
    setAnchor(kAnchorCenter);
}

void PictureNode::setPicture(std::string_view name) {
    setFrame(FrameCache::shared().picture(name));
}

void PictureNode::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    m_texture = frame ? frame->texture() : nullptr;
    onFrameChanged();
}

void PictureNode::onFrameChanged() {
    setSize(pictureSize());
}

void PictureNode::drawPart(Renderer& renderer, const Rect& part, const Rect& target,
                           const Affine& world) const {
    // The texture is set only along with a frame, so this check covers m_frame below too.
    if (!m_texture) return;
    // A picture shown pixel for pixel would blur between pixels; a scaled one moves more smoothly there.
    const bool isLifeSize = std::abs(world.a) * renderer.pixelsPerPoint() == 1;
    // Adding the frame's origin turns a place in the picture into one in the texture.
    renderer.drawTexture(*m_texture, {m_frame->rect().origin + part.origin, part.size}, target,
                         isLifeSize ? renderer.alignToPixels(world) : world, {drawColor(), m_blend});
}

}  // namespace tarvo
