// The modal box with one text and an OK button; GameManager::addAlert() shows it.
#pragma once

#include "Classes/Utilites/Callbacks.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class NUIControlButton;

class NUIAlert final : public LayoutLayer {
public:
    static NUIAlert* createWithText(const std::string& text, const std::string& buttonTitle);
    void setText(const std::string& text);
    void setButtonOKText(const std::string& title);
    void setTarget(ButtonCallback onOk) { m_onOk = std::move(onOk); }

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onButtonOKClicked();

    Ref<Label> m_pLabelText;
    Ref<NUIControlButton> m_pMenuItemButtonOK;
    ButtonCallback m_onOk;
};

}  // namespace tarvo
