#include "libs/UIExt/UxTextFieldTTF.h"

#include "base/Text.h"
#include "engine/actions/Actions.h"

namespace tarvo {
namespace {

constexpr float kBlinkSeconds = 0.5f;

bool isAllowed(char byte, UxInputMode mode) {
    const bool digit = byte >= '0' && byte <= '9';
    const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    switch (mode) {
        case UxInputMode::Digits: return digit;
        case UxInputMode::LettersAndDigits:
        case UxInputMode::Password: return digit || letter;
        default: return byte != ' ';
    }
}

}  // namespace

bool UxTextFieldTTF::init() {
    m_cursor = createRef<Label>("|", fontName(), fontSize());
    m_cursor->setVisible(false);
    m_cursor->setAnchor({0, 0.5});  // clear of the last character
    addChild(m_cursor);
    return TextField::init();
}

void UxTextFieldTTF::setInputParam(int maxLength, UxInputMode mode) {
    m_maxLength = maxLength;
    m_inputMode = mode;
    TextField::setSecureTextEntry(mode == UxInputMode::Password);
}

void UxTextFieldTTF::insertText(std::string_view text) {
    const std::size_t newline = text.find('\n');
    const bool confirms = newline != std::string_view::npos;
    if (std::string typed(text.substr(0, newline)); !typed.empty()) {
        std::erase_if(typed, [this](char byte) { return !isAllowed(byte, m_inputMode); });
        const std::string result = confirms ? typed : string() + typed;
        if (std::cmp_greater(utf8Length(result), m_maxLength)) return;
        setString(result);
    }
    if (confirms) detachWithIME();
}

void UxTextFieldTTF::onKeyboardAttached() {
    m_cursor->setColor(color());
    m_cursor->setVisible(true);
    m_cursor->runAction(Act::forever(Act::blink(kBlinkSeconds, 1)));
}

void UxTextFieldTTF::onKeyboardDetached() {
    m_cursor->stopAllActions();
    m_cursor->setVisible(false);
}

void UxTextFieldTTF::onShownTextChanged() {
    m_cursor->setPosition(caretPosition());
}

}  // namespace tarvo
