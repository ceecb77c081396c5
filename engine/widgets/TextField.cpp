/*
 * Collects what the keyboard sends and rebuilds the label from it after each change. A tap noticed
 * by the child layer attaches the field to the shared keyboard, whose calls then alter the typed
 * text or the composition. Both lead to refresh(), which masks the text, puts in the placeholder
 * if there is none, and drops characters from the front until one line remains. The typed text is
 * stored apart from the shown one, so masking and trimming leave it whole.
 */
#include "engine/widgets/TextField.h"

#include <cstdlib>

#include "base/Text.h"
#include "engine/widgets/Viewport.h"

namespace tarvo {
namespace {

constexpr int kLongestTapDrift = 10;

// Only layers take touches, so the field keeps one that listens for it.
class TapArea final : public Layer {
public:
    explicit TapArea(TextField& field) : m_field(&field) {
        setSize({});
        setTouchPriority(TextField::kTouchPriority);
        setSwallowsTouches(false);
        setTouchEnabled(true);
    }

    // Tests the field's area, as this layer's own size is zero.
    bool onTouchBegan(const Touch& touch) override { return isShownAt(*m_field, touch.location); }

    void onTouchEnded(const Touch& touch) override {
        const auto isStill = [](float drift) {
            // The cast drops the fraction, so a drift of 10.9 still counts as a tap and 11 does
            // not.
            return std::abs(static_cast<int>(drift)) <= kLongestTapDrift;
        };
        const Point drift = touch.location - touch.start;
        if (isStill(drift.x) && isStill(drift.y)) m_field->attachWithIME();
    }

private:
    // A plain pointer, since the field holds this layer by Ref and a Ref back would keep both
    // alive.
    TextField* m_field;
};

}  // namespace

TextField::TextField(std::string placeholder, std::string fontName, float fontSize, Size dimensions,
                     HAlign alignment)
    : Label({}, std::move(fontName), fontSize, dimensions, alignment, VAlign::Center),
      m_tapArea(createRef<TapArea>(*this)),
      m_placeholder(std::move(placeholder)) {
    setShrinksToFit(false);
    addChild(m_tapArea);
}

bool TextField::init() {
    // From the constructor, this would not reach a subclass's onShownTextChanged().
    refresh();
    return true;
}

void TextField::setString(const std::string& text) {
    m_typed = text;
    refresh();
}

void TextField::setSecureTextEntry(bool secure) {
    m_secure = secure;
    refresh();
}

void TextField::setTouchPriority(int priority) {
    m_tapArea->setTouchPriority(priority);
}

void TextField::attachWithIME() {
    if (isOnStage()) Keyboard::shared().attach(this);
}

void TextField::detachWithIME() {
    if (isAttached()) Keyboard::shared().close();
}

bool TextField::isAttached() const {
    const Keyboard* keyboard = Keyboard::existing();
    return keyboard && keyboard->receiver() == this;
}

void TextField::insertText(std::string_view text) {
    const std::size_t newline = text.find('\n');
    // "ab\ncd" adds "ab", drops "cd" and then detaches. Without a newline, substr() takes the
    // whole text.
    setString(m_typed + std::string(text.substr(0, newline)));
    if (newline != std::string_view::npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (!m_typed.empty()) setString(std::string(utf8Prefix(m_typed, m_typed.size() - 1)));
}

void TextField::setComposition(std::string_view text) {
    m_composition = text;
    refresh();
}

Point TextField::caretPosition() const {
    // While the placeholder shows, textWidth() would measure that, so an empty field counts as
    // zero wide. Centred text of 80 in a field of 200 starts at 60 and has its caret at 140.
    const float width = m_typed.empty() && m_composition.empty() ? 0 : textWidth();
    float left = 0;
    if (horizontalAlignment() == HAlign::Center) left = (size().width - width) / 2;
    if (horizontalAlignment() == HAlign::Right) left = size().width - width;
    return {left + width, size().height / 2};
}

void TextField::refresh() {
    std::string shown = m_typed + m_composition;
    // Masks the composition as well, not just the finished characters.
    if (m_secure) shown.assign(utf8Length(shown), '*');
    Label::setString(shown.empty() ? m_placeholder : shown);
    // One character always stays, which ends the loop even if it does not fit. A placeholder is
    // never trimmed, as shown is empty then.
    while (lineCount() > 1 && utf8Length(shown) > 1) {
        shown.erase(0, utf8First(shown).size());
        Label::setString(shown);
    }
    onShownTextChanged();
}

}  // namespace tarvo
