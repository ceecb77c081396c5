#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Text.h"
#include "engine/render/Typeface.h"

namespace tarvo {
namespace {

constexpr std::string_view kNeverFirst =
    ",.;:!?)]%，。、：；！？）」』】》〉”’…ー・％ゃゅょっャュョッァィゥェォ";
constexpr std::string_view kNeverLast = "([（「『【《〈“‘";
// A name in corner brackets, such as a button's that a text tells the player to tap, stays on one line.
// Longer quotes, which are sentences, break as any text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kNameQuotes{{{"「", "」"}, {"『", "』"}}};
constexpr std::size_t kLongestWholeName = 8;  // characters; the game's names have up to 4
// In UTF-8 the CJK scripts start at this lead byte.
constexpr unsigned char kFirstCjkByte = 0xE3;

// In points: the slack that keeps a text which was measured for a box from overflowing it by rounding.
constexpr float kSlack = 0.01F;
constexpr float kSmallestShare = 0.5F;
constexpr float kSmallestSize = 10;
constexpr float kShrinkStep = 0.96F;

bool isCjk(std::string_view character) {
    return static_cast<unsigned char>(character.front()) >= kFirstCjkByte;
}

bool mayBreakBetween(std::string_view before, std::string_view after) {
    if (after == " " || kNeverFirst.find(after) != std::string_view::npos) return false;
    if (kNeverLast.find(before) != std::string_view::npos) return false;
    return before == " " || isCjk(before) || isCjk(after);
}

struct QuotedName {
    std::string_view whole;  // brackets included; empty when there is none
    std::string_view close;
};

// The short name in corner brackets that the text opens with.
QuotedName quotedName(std::string_view text) {
    for (const auto& [open, close] : kNameQuotes) {
        if (!text.starts_with(open)) continue;
        std::size_t length = open.size();
        for (std::size_t characters = 0; characters <= kLongestWholeName && length < text.size(); ++characters) {
            const std::string_view next = utf8First(text.substr(length));
            length += next.size();
            if (next == close) return {text.substr(0, length), close};
        }
    }
    return {};
}

// Up to the first place where a line may end, with the blanks before that place.
std::string_view firstWord(std::string_view text) {
    std::string_view last;
    std::size_t length = 0;
    while (length < text.size()) {
        const std::string_view rest = text.substr(length);
        const std::string_view next = utf8First(rest);
        if (!last.empty() && mayBreakBetween(last, next)) break;
        const QuotedName name = quotedName(rest);
        // What follows a name is judged against its closing bracket.
        last = name.whole.empty() ? next : name.close;
        length += std::max(name.whole.size(), next.size());
    }
    return text.substr(0, length);
}

std::string_view withoutClosingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Tabs and carriage returns have no glyphs.
std::string printable(std::string text) {
    std::erase(text, '\r');
    std::replace_if(
        text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; }, ' ');
    return text;
}

class Wrapper {
public:
    Wrapper(float fontSize, float width) : m_limit(width + kSlack) { m_layout.fontSize = fontSize; }

    void addLine(std::string_view line) {
        m_layout.lines.push_back({std::string(line), widthOf(line)});
        m_layout.width = std::max(m_layout.width, m_layout.lines.back().width);
    }

    void addParagraph(std::string_view text) {
        while (widthOf(withoutClosingBlanks(text)) > m_limit) {
            const std::size_t length = lineLength(text);
            if (length == text.size()) break;
            addLine(withoutClosingBlanks(text.substr(0, length)));
            text.remove_prefix(length);
        }
        addLine(withoutClosingBlanks(text));
    }

    TextLayout finish() { return std::move(m_layout); }

private:
    float widthOf(std::string_view text) const { return m_face.width(text) * m_layout.fontSize; }

    // The bytes of as many leading pieces as fit.
    std::size_t fitting(std::string_view text, std::string_view (*firstPiece)(std::string_view)) const {
        std::size_t length = 0;
        for (float used = 0; length < text.size();) {
            const std::string_view piece = firstPiece(text.substr(length));
            if (used + widthOf(withoutClosingBlanks(piece)) > m_limit) break;
            used += widthOf(piece);
            length += piece.size();
        }
        return length;
    }

    std::size_t lineLength(std::string_view text) {
        if (const std::size_t words = fitting(text, firstWord)) return words;
        m_layout.cutsWord = true;
        return std::max(fitting(text, utf8First), utf8First(text).size());
    }

    Typeface& m_face = Typeface::shared();
    float m_limit;
    TextLayout m_layout;
};

}  // namespace

bool TextLayout::fits(Size box) const {
    // The space above the first line and below the last one may lie outside.
    const float inkHeight = size().height - (kLineHeight - 1) * fontSize;
    return (box.width <= 0 || width <= box.width + kSlack) &&
           (box.height <= 0 || inkHeight <= box.height + kSlack);
}

TextLayout wrapText(std::string_view text, float fontSize, float width) {
    Wrapper wrapper(fontSize, width);
    for (std::string& paragraph : splitText(text, "\n")) {
        if (width > 0) {
            wrapper.addParagraph(printable(std::move(paragraph)));
        } else {
            wrapper.addLine(printable(std::move(paragraph)));
        }
    }
    return wrapper.finish();
}

float smallestReadableSize(float fontSize) {
    return std::min(fontSize, std::max(fontSize * kSmallestShare, kSmallestSize));
}

TextLayout fitText(std::string_view text, float fontSize, Size box) {
    const float smallest = smallestReadableSize(fontSize);
    TextLayout layout = wrapText(text, fontSize, box.width);
    // A box without a height takes any number of lines, so there a long word is cut and nothing shrinks.
    while (box.height > 0 && (layout.cutsWord || !layout.fits(box)) && layout.fontSize > smallest) {
        layout = wrapText(text, std::max(layout.fontSize * kShrinkStep, smallest), box.width);
    }
    return layout;
}

}  // namespace tarvo
