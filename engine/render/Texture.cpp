/*
 * Makes a texture's pixels when they are first asked for, and anew from the source once a device
 * copy has replaced them.
 */
#include "engine/render/Texture.h"

#include <cmath>

namespace tarvo {

Texture::Texture(Size size, Source source) : m_size(size), m_source(std::move(source)) {}

// The size is read before the image is moved, because m_size is declared before m_source.
Texture::Texture(Image image)
    : m_size(image.width, image.height), m_source([kept = std::move(image)] { return kept; }) {}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(m_size.width * m_size.height) * sizeof(Color) +
           (m_halved ? m_halved->bytes() : 0);
}

const Image& Texture::image() {
    if (!m_image) m_image = m_source();
    return *m_image;
}

Texture& Texture::halved() {
    if (!m_halved) {
        const Size size{std::ceil(m_size.width / 2), std::ceil(m_size.height / 2)};
        // Holds the source itself, so the half can remake its pixels without this texture.
        m_halved = createRef<Texture>(size, [source = m_source] { return source().halved(); });
        if (m_image) m_halved->setImage(m_image->halved());
    }
    return *m_halved;
}

void Texture::setDeviceCopy(std::unique_ptr<DeviceCopy> copy) {
    m_deviceCopy = std::move(copy);
    m_image.reset();
}

}  // namespace tarvo
