#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {

UxNativeTextField* UxNativeTextField::nativeTextFieldWithPlaceHolder(std::string placeholder, Size dimensions,
                                                                     std::string fontName, float fontSize) {
    auto* field =
        create<UxNativeTextField>(std::move(placeholder), std::move(fontName), fontSize, dimensions);
    field->setAnchor({});
    field->setColor(kBlack);
    return field;
}

UxNativeTextField* UxNativeTextField::placeOver(const Label& label) {
    auto* field = nativeTextFieldWithPlaceHolder(" ", label.dimensions(), label.fontName(), label.fontSize());
    field->setPosition(label.position());
    field->setAnchor(label.anchor());
    field->setColor(label.color());
    if (Node* parent = label.parent()) parent->addChild(field, label.zOrder());
    return field;
}

void UxNativeTextField::setSecureTextEntry(bool secure) {
    if (secure) {
        setInputParam(getMaxLength(), UxInputMode::Password);
    } else if (inputMode() == UxInputMode::Password) {
        setInputParam(getMaxLength(), UxInputMode::NoSpaces);
    }
}

}  // namespace tarvo
