// A picture file whose pixels can be read, such as a hit mask.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace tarvo {

class MutableTexture final : public Object {
public:
    // A missing file gives a picture without pixels.
    explicit MutableTexture(std::string_view fileName);

    Size size() const { return {m_image.width, m_image.height}; }
    // The point is measured from the bottom left corner. Transparent black outside the picture.
    Color pixelAt(Point point) const;

private:
    Image m_image;
};

}  // namespace tarvo
