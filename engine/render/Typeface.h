// The installed face in its two weights: how wide its characters are, and their ink.
#pragma once

#include <cstdint>
#include <memory>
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

class Typeface final : public Object {
public:
    // A file that cannot be opened is reported; its characters then have no width and no ink.
    explicit Typeface(const std::string& path);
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

class Typefaces final : public Service<Typefaces> {
public:
    Typeface& named(std::string_view fontName);

private:
    Ref<Typeface> m_regular;
    Ref<Typeface> m_bold;
};

}  // namespace tarvo
