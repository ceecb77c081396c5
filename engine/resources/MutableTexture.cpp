/*
 * Decodes the picture file once, on construction, and answers pixel queries from that copy.
 */
#include "engine/resources/MutableTexture.h"

#include "engine/resources/FileFinder.h"

namespace tarvo {

MutableTexture::MutableTexture(std::string_view fileName) {
    if (const auto path = FileFinder::shared().require(fileName))
        m_image = Image::load(*path).value_or(Image{});
}

Color MutableTexture::pixelAt(Point point) const {
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < size().width && point.y < size().height;
    if (!inside) return kTransparent;
    // The rows are stored from the top, so y is flipped: at a height of 10, y 0.5 reads row 9.
    return m_image.at(static_cast<int>(point.x), m_image.height - 1 - static_cast<int>(point.y));
}

}  // namespace tarvo
