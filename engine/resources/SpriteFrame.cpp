/*
 * Finds a frame's texture in one of two ways: by the reference it holds or, for a sheet's frame,
 * by path.
 */
#include "engine/resources/SpriteFrame.h"

#include "engine/resources/TextureCache.h"

namespace tarvo {

SpriteFrame::SpriteFrame(Texture* texture) : SpriteFrame(texture, texture ? texture->bounds() : Rect{}) {}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

SpriteFrame::SpriteFrame(std::string texturePath, const Rect& rect, const Rect& capInsets)
    : m_texturePath(std::move(texturePath)), m_rect(rect), m_capInsets(capInsets) {}

Texture* SpriteFrame::texture() const {
    // The path is looked up at every call, so a picture dropped from the cache is loaded again.
    return m_texturePath.empty() ? m_texture.get() : TextureCache::shared().load(m_texturePath);
}

}  // namespace tarvo
