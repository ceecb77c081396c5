// Breaks a text into lines and fits it into a box, without drawing it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tarvo {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// How much of the spare room lies before the text.
constexpr float shareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

// In font sizes.
inline constexpr float kLineHeight = 1.2F;

struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    Size size() const { return {width, lines.size() * fontSize * kLineHeight}; }
    // A side of 0 sets no limit.
    bool fits(Size box) const;

    std::vector<Line> lines;
    float fontSize = 0;
    float width = 0;
    bool cutsWord = false;
};

// Breaks at line feeds and, to stay within a `width` other than 0, between words and between CJK characters,
// though not inside a short name in corner brackets.
TextLayout wrapText(std::string_view text, float fontSize, float width);
// The same, at the largest size up to `fontSize` that fits the box, or else at the smallest readable one.
TextLayout fitText(std::string_view text, float fontSize, Size box);
float smallestReadableSize(float fontSize);

}  // namespace tarvo
