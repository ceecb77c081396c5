/*
 * Cuts a text into pieces and lays them out one by one as child labels and icons. setText() resets
 * the pen, the ink and the line height, then hands each piece to addWord(), which changes the ink,
 * starts a line or places a node at the pen. The pen's y falls with each new line, so the order of
 * the pieces decides both their place and their colour.
 */
#include "Classes/Components/NUITextBox.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr std::string_view kFence = "##";
constexpr std::string_view kNeverFirstInLine[] = {"，", "。", "：", "；", "！", "？", "”",
                                                  "‘",  " ",  ",",  ".",  ";",  "!",  "?"};

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Counts bytes and needs a text that is not empty. "ab cd" gives 3, as the space stays with its
// word. A character outside ASCII is a piece of its own, so a line can break beside it without a
// space.
std::size_t firstWordLength(std::string_view text) {
    if (!isAscii(text.front())) return utf8First(text).size();
    if (text.front() == '\n') return 1;

    const bool isMark = text.starts_with(kFence);
    // Starts behind an opening fence, which would otherwise be taken for the closing one. A mark
    // must hold no space, line feed or character outside ASCII, since each ends it early.
    for (std::size_t i = isMark ? kFence.size() : 0; i < text.size(); ++i) {
        if (text[i] == ' ') return i + 1;
        if (text[i] == '\n' || !isAscii(text[i])) return i;
        if (text.substr(i).starts_with(kFence)) return isMark ? i + kFence.size() : i;
    }
    return text.size();
}

// What stands between "##X(" and ")##".
std::string_view argumentOf(std::string_view mark) {
    constexpr std::size_t kOpening = 4;
    constexpr std::size_t kClosing = 3;
    // The 12 bytes of "##I(a.png)##" leave 5, "a.png".
    return mark.size() > kOpening + kClosing ? mark.substr(kOpening, mark.size() - kOpening - kClosing) : "";
}

// The last number is always blue; red and green keep their values unless a number is there for them.
Color recolored(Color color, std::string_view components) {
    // "10,20,30" sets all three; "10,30" sets red to 10 and blue to 30 and keeps green.
    for (std::uint8_t* component : {&color.r, &color.g}) {
        const std::size_t comma = components.find(',');
        if (comma == std::string_view::npos) break;
        *component = static_cast<std::uint8_t>(leadingInt(components));
        components.remove_prefix(comma + 1);
    }
    color.b = static_cast<std::uint8_t>(leadingInt(components));
    return color;
}

}  // namespace

NUITextBox::NUITextBox(std::string_view text, std::string fontName, float fontSize, float width)
    : m_fontName(std::move(fontName)) {
    setText(text, fontSize, width);
}

void NUITextBox::setText(std::string_view text, float fontSize, float width) {
    m_fontSize = fontSize;
    m_width = width;
    m_pen = {};
    m_ink = kWhite;
    m_lineHeight = 0;
    for (const std::string_view word : splitIntoWords(text)) addWord(word);
    setSize({m_width, m_lineHeight - m_pen.y});
}

std::vector<std::string_view> NUITextBox::splitIntoWords(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // A tab is dropped only at the start of a piece; one inside a word stays in it.
        const std::size_t length = text.front() == '\t' ? 1 : firstWordLength(text);
        if (text.front() != '\t') words.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return words;
}

void NUITextBox::addWord(std::string_view word) {
    if (word.starts_with("##C")) {
        m_ink = recolored(m_ink, argumentOf(word));
    } else if (word.starts_with("##I")) {
        addIcon(argumentOf(word));
    } else if (word == "\n") {
        startLine(m_fontSize);
    } else if (!word.starts_with(kFence)) {
        addLabel(word);
    }
}

void NUITextBox::addLabel(std::string_view word) {
    auto* label = create<Label>(std::string(word), m_fontName, m_fontSize);
    label->setColor(m_ink);
    const Size extent = label->size();
    const bool mayWrap = std::ranges::find(kNeverFirstInLine, word) == std::end(kNeverFirstInLine);
    // The width is cut to whole points as in place(): at x 180 in a box of 200, a word 20.7 wide
    // still fits.
    if (mayWrap && m_pen.x + std::trunc(extent.width) > m_width) startLine(extent.height);
    m_lineHeight = std::trunc(extent.height);
    place(*label, extent.width);
}

void NUITextBox::addIcon(std::string_view frameName) {
    FrameCache::shared().addSheet("ui/common.plist");
    SpriteFrame* frame = FrameCache::shared().find(frameName);
    // The height is a divisor below. A frame 48 high at font size 24 is scaled by 0.5.
    if (!frame || frame->size().height <= 0) return;
    auto* icon = create<Sprite>(frame);
    const float scale = m_fontSize / frame->size().height;
    icon->setScale(scale);
    place(*icon, frame->size().width * scale);
}

// The pen moves in whole points, which keeps the letters sharp.
void NUITextBox::place(Node& piece, float width) {
    piece.setAnchor({0, 1});
    piece.setPosition(m_pen);
    addChild(&piece);
    m_pen.x += std::trunc(width);
}

void NUITextBox::startLine(float drop) {
    m_pen = {0, m_pen.y - std::trunc(drop)};
}

}  // namespace tarvo
