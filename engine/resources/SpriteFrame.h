// A rectangle of a texture: one picture of a sheet, or a whole picture file.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace tarvo {

class Texture;

class SpriteFrame final : public Object {
public:
    // Rectangles are in pixels, from the top left corner.
    struct Shape {
        Rect rect;       // in the texture
        Size size;       // of the picture before its clear margins were trimmed off
        Point trim;      // where `rect` lies in that picture
        Rect capInsets;  // the middle that a nine-slice stretches; empty when the sheet names none
    };

    SpriteFrame(Texture* texture, const Shape& shape);
    // A sheet's frame does not hold its texture, so that a sheet which no sprite shows can be released.
    SpriteFrame(std::string texturePath, const Shape& shape);
    // The whole texture.
    explicit SpriteFrame(Texture* texture);

    // Null when the sheet's picture is missing.
    Texture* texture() const;
    const Shape& shape() const { return m_shape; }
    Size size() const { return m_shape.size; }

private:
    Ref<Texture> m_texture;
    std::string m_texturePath;
    Shape m_shape;
};

}  // namespace tarvo
