// The popup in which a new player types a name. Only its OK button closes it.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class NUIControlButton;
class UxNativeTextField;

class HudNameEntry final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onConfirm();

    Ref<Label> m_entryField;
    Ref<UxNativeTextField> m_nameField;
    Ref<NUIControlButton> m_BtnOK;
};

}  // namespace tarvo
