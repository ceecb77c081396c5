// The installed face: how wide its characters are, and their ink.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace tarvo {

// How much of each pixel is covered, from 0 to 255. The top row comes first.
struct Ink {
    Ink(int width, int height)
        : width(width), height(height), cover(static_cast<std::size_t>(width) * height) {}

    std::uint8_t& at(int x, int y) { return cover[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return cover[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<std::uint8_t> cover;
};

class Typeface final : public Service<Typeface> {
public:
    // A face that is not installed is logged; its characters then have no width and no ink.
    Typeface();
    ~Typeface() override;

    // In font sizes. It is the same at every size, so that a text wraps alike in every window.
    float width(std::string_view text);
    // Adds one line, with the pen starting at (x, baseline).
    void write(Ink& ink, const std::string& line, float pixelSize, int x, int baseline);

private:
    struct Fonts;

    float advance(std::string_view character);

    std::unique_ptr<Fonts> m_fonts;
};

}  // namespace tarvo
