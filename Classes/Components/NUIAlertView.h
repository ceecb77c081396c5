// The modal box that asks before something is spent; GameManager::addAlertView() shows it.
#pragma once

#include "Classes/Utilites/Callbacks.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class NUIControlButton;

class NUIAlertView final : public LayoutLayer {
public:
    // The text may hold the marks of NUITextBox.
    static NUIAlertView* createWithText(const std::string& text);
    // An empty title leaves the layout's.
    void setButtonText(const std::string& okTitle, const std::string& cancelTitle);
    void setTarget(ButtonCallback onOk) { m_onOk = std::move(onOk); }
    void setTargetCancel(ButtonCallback onCancel) { m_onCancel = std::move(onCancel); }
    void disableOkBtn();

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onButtonOK();
    void onButtonCancel();

    Ref<NUIControlButton> m_okBtn;
    Ref<NUIControlButton> m_cancelBtn;
    Ref<Node> _textContents;
    ButtonCallback m_onOk;
    ButtonCallback m_onCancel;
};

}  // namespace tarvo
