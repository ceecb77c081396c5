// The text field that screens make, usually over a label of their layout. Read what was typed with string().
#pragma once

#include "libs/UIExt/UxTextFieldTTF.h"

namespace tarvo {

class UxNativeTextField;

// For a screen that makes room for an on-screen keyboard.
class UxNativeTextFieldDelegate {
public:
    virtual void onTextFieldAttachWithIME(UxNativeTextField* field) = 0;
    virtual void onTextFieldDetachWithIME(UxNativeTextField* field) = 0;

protected:
    ~UxNativeTextFieldDelegate() = default;
};

class UxNativeTextField final : public UxTextFieldTTF {
public:
    using UxTextFieldTTF::UxTextFieldTTF;

    // Black, left-aligned and anchored at its lower left corner.
    static UxNativeTextField* nativeTextFieldWithPlaceHolder(std::string placeholder, Size dimensions,
                                                             std::string fontName, float fontSize);
    // An empty field with the label's box, font, place and colour, added to the label's parent.
    static UxNativeTextField* placeOver(const Label& label);

    int getMaxLength() const { return getCharLen(); }
    void setMaxLength(int maxLength) { setInputParam(maxLength, inputMode()); }
    void setSecureTextEntry(bool secure) override;
    void setIsVisible(bool visible) { setVisible(visible); }
    // No keyboard of this platform covers a part of the screen, so the field never calls its delegate.
    void setDelegate(UxNativeTextFieldDelegate*) {}
};

}  // namespace tarvo
