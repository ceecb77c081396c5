// Pixels in memory, and their way to and from PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _cairo;

namespace tarvo::bake {

// A cairo drawing context; the image must outlive it.
using Canvas = std::unique_ptr<_cairo, void (*)(_cairo*)>;

class Image {
public:
    Image() = default;
    Image(int width, int height);  // transparent

    static std::optional<Image> fromPng(std::string_view bytes);
    // Straight alpha. Clear pixels take a neighbour's colour, so that smooth scaling leaves no dark fringe.
    std::string toPng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Premultiplied ARGB, as cairo has it.
    std::uint32_t& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    std::uint32_t at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    unsigned alphaAt(int x, int y) const { return at(x, y) >> 24; }

    Canvas canvas();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace tarvo::bake
