// A picture that can be drawn. It knows its size from the start and gets its pixels when first needed.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace tarvo {

class Texture final : public Object {
public:
    // Makes the pixels, as often as they are needed anew. An empty image draws nothing.
    using Source = std::function<Image()>;

    // What a render device keeps of the texture.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    Texture(Size size, Source source);
    explicit Texture(Image image);

    Size size() const { return m_size; }
    Rect bounds() const { return {{}, m_size}; }
    // What the pixels take up once they are made.
    std::size_t bytes() const;

    bool hasPixels() const { return m_image || m_deviceCopy; }
    const Image& image();
    // Takes pixels that were made ahead of need.
    void setImage(Image image) { m_image = std::move(image); }
    // The same picture at half the size, which stays smooth where this one would be drawn too small.
    Texture& halved();

    DeviceCopy* deviceCopy() const { return m_deviceCopy.get(); }
    // The pixels in memory are dropped in its favour.
    void setDeviceCopy(std::unique_ptr<DeviceCopy> copy);

private:
    Size m_size;
    Source m_source;
    std::optional<Image> m_image;
    std::unique_ptr<DeviceCopy> m_deviceCopy;
    Ref<Texture> m_halved;
};

}  // namespace tarvo
