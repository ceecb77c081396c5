/*
 * Turns a laid-out text into white textures whose alpha is the coverage of its letters.
 * TextCache::picture() looks the text up by its lines and style, and on a miss makes a
 * TextPicture. Its constructor picks a scale, has the typeface write the lines into one Ink,
 * thickens that for bold and outline, and wraps the results as textures. Layout and style are in
 * points until the scale turns them into pixels.
 */
#include "engine/render/TextPicture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Typeface.h"

namespace tarvo {
namespace {

// In font sizes: where a line's baseline lies below its top, and how far strokes may reach beyond the box.
constexpr float kBaseline = 0.96F;
constexpr float kOverhang = 0.12F;
// In font sizes: what bold adds to each side of a stroke. It takes no more room in the line.
constexpr float kBoldGrowth = 0.015F;
// Texts that no label shows are dropped whenever this much has been added.
constexpr std::size_t kSpareBytes = std::size_t{4} << 20;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

int roundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

float marginInPoints(const TextLayout& layout, const TextStyle& style) {
    return layout.fontSize * kOverhang + style.outlineWidth;
}

// The longer side with its margins must stay within a texture. The 8 spare pixels cover what
// rounding adds later: less than 1 for the box and less than 2 for each margin.
float scaleThatFitsATexture(const TextLayout& layout, const TextStyle& style) {
    constexpr float kRoundingRoom = 8;
    const float side =
        std::max(layout.size().width, layout.size().height) + 2 * marginInPoints(layout, style);
    return std::min(style.pixelsPerPoint, (Image::kMaxSide - kRoundingRoom) / side);
}

Ink write(const TextLayout& layout, const TextStyle& style, float scale, int margin) {
    Ink ink(roundedUp(layout.size().width * scale) + 2 * margin,
            roundedUp(layout.size().height * scale) + 2 * margin);
    const float pixelSize = layout.fontSize * scale;
    // Stays a fraction from line to line, so that rounding errors do not add up: at 21 pixels,
    // steps of 25.2 put the baselines at 20, 45 and 71.
    float baseline = kBaseline * pixelSize;
    for (const TextLayout::Line& line : layout.lines) {
        const float indent = (layout.width - line.width) * shareBefore(style.alignment) * scale;
        Typeface::shared().write(ink, line.text, pixelSize, margin + rounded(indent),
                                 margin + rounded(baseline));
        baseline += kLineHeight * pixelSize;
    }
    return ink;
}

// Adds the ink once more, moved. A `strength` below 255 stops that part of a pixel short, with a sharp edge.
void stamp(Ink& result, const Ink& ink, int right, int down, int strength) {
    // The bounds keep both pixels inside the ink: moved down by 2, the rows start at 2; moved up
    // by 2, they end 2 early.
    for (int y = std::max(down, 0); y < ink.height + std::min(down, 0); ++y) {
        for (int x = std::max(right, 0); x < ink.width + std::min(right, 0); ++x) {
            const int gain = std::max(ink.at(x - right, y - down) + strength - 255, 0);
            // Adds to the original ink, not to the result so far, and keeps the larger, so that
            // many stamps do not pile up on a pixel.
            const auto cover = static_cast<std::uint8_t>(std::min(ink.at(x, y) + gain, 255));
            result.at(x, y) = std::max(result.at(x, y), cover);
        }
    }
}

Ink thickened(const Ink& ink, float radius) {
    Ink result = ink;
    const int reach = roundedUp(radius);
    for (int down = -reach; down <= reach; ++down) {
        for (int right = -reach; right <= reach; ++right) {
            // Full strength up to the radius, then fading out over one more pixel. A radius of 1.5
            // gives 255 at a distance of 1, 128 at 2, and skips the corner (2, 2).
            const float inside = std::min(radius + 1 - Point{right, down}.length(), 1.0F);
            if (inside > 0) stamp(result, ink, right, down, rounded(inside * 255));
        }
    }
    return result;
}

Ref<Texture> whiteTexture(Ink ink) {
    const Size size{ink.width, ink.height};
    return createRef<Texture>(size, [kept = std::move(ink)] {
        Image image(kept.width, kept.height, kWhite);
        for (std::size_t i = 0; i < kept.cover.size(); ++i) image.pixels[i].a = kept.cover[i];
        return image;
    });
}

// Whatever changes the pixels must be part of the key, or unlike texts would share a picture.
std::string keyOf(const TextLayout& layout, const TextStyle& style) {
    std::string key = fmt::format("{} {} {} {} {}", style.bold, shareBefore(style.alignment),
                                  style.outlineWidth, style.pixelsPerPoint, layout.fontSize);
    for (const TextLayout::Line& line : layout.lines) key.append("\n").append(line.text);
    return key;
}

}  // namespace

TextPicture::TextPicture(const TextLayout& layout, const TextStyle& style)
    : m_pixelsPerPoint(style.pixelsPerPoint),
      m_scale(scaleThatFitsATexture(layout, style)),
      m_margin(roundedUp(marginInPoints(layout, style) * m_scale) + 1) {
    Ink ink = write(layout, style, m_scale, m_margin);
    if (style.bold) ink = thickened(ink, kBoldGrowth * layout.fontSize * m_scale);
    // Comes after bold, so that the outline surrounds the bold letters, and before the ink is
    // moved away.
    if (style.outlineWidth > 0) m_outline = whiteTexture(thickened(ink, style.outlineWidth * m_scale));
    m_letters = whiteTexture(std::move(ink));
}

// The cache keeps the reference. A caller that holds none of its own may lose the picture at a
// later miss.
TextPicture* TextCache::picture(const TextLayout& layout, const TextStyle& style) {
    std::string key = keyOf(layout, style);
    if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;

    if (m_bytesSinceDrop > kSpareBytes) dropUnused();
    const Ref<TextPicture> made = createRef<TextPicture>(layout, style);
    m_pictures.emplace(std::move(key), made);
    m_bytesSinceDrop += made->bytes();
    ++m_rasterised;
    return made;
}

void TextCache::dropUnused() {
    std::erase_if(m_pictures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    // Counts what is added from here on, not what the remaining pictures take up.
    m_bytesSinceDrop = 0;
}

}  // namespace tarvo
