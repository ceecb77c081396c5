/*
 * Measures and writes text with two fonts opened from the same file. The measuring font stays at
 * one large size, and its advances are remembered by code point; the writing font changes its size
 * as lines ask for it. Widths are sums of single advances, so both fonts go without kerning.
 */
#include "engine/render/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/SdlHandle.h"

namespace tarvo {
namespace {

using Font = SdlHandle<TTF_Font, TTF_CloseFont>;

// The heaviest weight that the face comes in, which reads on a picture as ordinary text.
constexpr const char* kFile = TARVO_FONT_FOLDER "/LXGWWenKai-Bold.ttf";

// Large enough for whole pixels to measure a character finely.
constexpr int kMeasuringSize = 1000;
// SDL takes whole sizes only, in 72nds of an inch; a low resolution makes the steps finer.
constexpr int kStepsPerPixel = 8;
// At 9 dots per inch a size of 1 is 9/72, an eighth of a pixel, so a size of 160 gives 20 pixels.
constexpr int kDotsPerInch = 72 / kStepsPerPixel;

// Needs one whole UTF-8 character. For the bytes C3 A9 the mask 0x1F leaves 3 of the lead, and 3
// << 6 | 0x29 is 0xE9.
Uint32 codePointOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead;
    Uint32 code = lead & (0x7FU >> character.size());
    for (const char next : character.substr(1)) code = code << 6 | (static_cast<Uint32>(next) & 0x3F);
    return code;
}

Font open(int hinting) {
    Font font(TTF_OpenFont(kFile, kMeasuringSize));
    if (font) {
        TTF_SetFontHinting(font.get(), hinting);
        TTF_SetFontKerning(font.get(), 0);
    }
    return font;
}

}  // namespace

struct Typeface::Fonts {
    Font measuring;
    Font writing;
    int writingSteps = 0;
    std::unordered_map<Uint32, float> advances;
};

Typeface::Typeface() : m_fonts(std::make_unique<Fonts>()) {
    TTF_Init();
    m_fonts->measuring = open(TTF_HINTING_NONE);
    m_fonts->writing = open(TTF_HINTING_LIGHT_SUBPIXEL);
    if (!m_fonts->measuring) Log::error("{}: {}", kFile, TTF_GetError());
}

Typeface::~Typeface() {
    // The fonts must be closed before SDL_ttf shuts down; left to the member's own destruction,
    // they would close after it.
    m_fonts.reset();
    TTF_Quit();
}

float Typeface::width(std::string_view text) {
    float sum = 0;
    while (!text.empty()) {
        const std::string_view character = utf8First(text);
        sum += advance(character);
        text.remove_prefix(character.size());
    }
    return sum;
}

float Typeface::advance(std::string_view character) {
    // The 0 stays if there is no font to measure with. Otherwise an advance of 600 pixels at size
    // 1000 is kept as 0.6, which makes 12 pixels at size 20.
    const auto [entry, isNew] = m_fonts->advances.try_emplace(codePointOf(character), 0.0F);
    if (isNew && m_fonts->measuring) {
        int pixels = 0;
        TTF_GlyphMetrics32(m_fonts->measuring.get(), entry->first, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

void Typeface::write(Ink& ink, const std::string& line, float pixelSize, int x, int baseline) {
    TTF_Font* font = m_fonts->writing.get();
    // The size snaps to eighths: 20.3 pixels become 162 steps, or 20.25. Below one pixel nothing
    // is written.
    const int steps = static_cast<int>(std::lround(pixelSize * kStepsPerPixel));
    if (!font || line.empty() || steps < kStepsPerPixel) return;
    if (std::exchange(m_fonts->writingSteps, steps) != steps) {
        TTF_SetFontSizeDPI(font, steps, kDotsPerInch, kDotsPerInch);
    }
    // The palette indices of a shaded surface are the coverage.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderUTF8_Shaded(font, line.c_str(), {}, {}));
    if (!surface) return;

    const int top = baseline - TTF_FontAscent(font);
    // Rows and columns are clipped to the ink on all four sides, so a line may start or end
    // outside it.
    for (int row = std::max(0, -top); row < std::min(surface->h, ink.height - top); ++row) {
        const auto* cover =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch;
        for (int column = std::max(0, -x); column < std::min(surface->w, ink.width - x); ++column) {
            std::uint8_t& pixel = ink.at(x + column, top + row);
            // The larger cover wins, so the empty parts of this surface do not wipe out a
            // neighbouring line.
            pixel = std::max(pixel, cover[column]);
        }
    }
}

}  // namespace tarvo
