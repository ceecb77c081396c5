// A text field with a blinking cursor, a maximum length and a filter on what may be typed.
#pragma once

#include "engine/widgets/TextField.h"

namespace tarvo {

enum class UxInputMode { NoSpaces = 0, LettersAndDigits = 1, Digits = 2, Password = 3 };

class UxTextFieldTTF : public TextField {
public:
    static constexpr int kDefaultMaxLength = 64;

    using TextField::TextField;
    bool init() override;

    // The length counts characters. An insert that would exceed it is dropped whole.
    void setInputParam(int maxLength, UxInputMode mode);
    int getCharLen() const { return m_maxLength; }
    UxInputMode inputMode() const { return m_inputMode; }
    Label* getCursor() const { return m_cursor; }
    Rect worldBoundingBox() const { return boundsInWorld(); }

    // Text before a newline replaces the whole text, which is how a full-screen editor confirms.
    void insertText(std::string_view text) override;

private:
    void onKeyboardAttached() override;
    void onKeyboardDetached() override;
    void onShownTextChanged() override;

    Ref<Label> m_cursor;
    int m_maxLength = kDefaultMaxLength;
    UxInputMode m_inputMode = UxInputMode::NoSpaces;
};

}  // namespace tarvo
