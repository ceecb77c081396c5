// A rectangle of a texture: one picture of a sheet, or a whole picture file.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace tarvo {

class Texture;

// Rectangles are in pixels, from the top left corner.
class SpriteFrame final : public Object {
public:
    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, const Rect& rect);
    // A sheet's frame does not hold its texture, so that a sheet which no sprite shows can be released.
    SpriteFrame(std::string texturePath, const Rect& rect, const Rect& capInsets);

    // Null when the sheet's picture is missing.
    Texture* texture() const;
    const Rect& rect() const { return m_rect; }
    Size size() const { return m_rect.size; }
    // The middle that a nine-slice stretches; empty when the sheet names none.
    const Rect& capInsets() const { return m_capInsets; }

private:
    Ref<Texture> m_texture;
    std::string m_texturePath;
    Rect m_rect;
    Rect m_capInsets;
};

}  // namespace tarvo
