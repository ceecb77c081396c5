/*
 * Builds the alert from its layout, fills in text and title, and closes it when OK is pressed. The
 * layer swallows touches at its own priority, and the button stands one number before it, so a
 * touch reaches OK first.
 */
#include "Classes/Components/NUIAlert.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/scene/Label.h"

namespace tarvo {

NUIAlert* NUIAlert::createWithText(const std::string& text, const std::string& buttonTitle) {
    auto* alert = LayoutReaderHelper::createLayer<NUIAlert>("alert");
    if (!alert) return nullptr;
    alert->setText(text);
    alert->setButtonOKText(buttonTitle);
    return alert;
}

void NUIAlert::setText(const std::string& text) {
    m_pLabelText->setString(text);
}

void NUIAlert::setButtonOKText(const std::string& title) {
    m_pMenuItemButtonOK->setTitle(title);
}

void NUIAlert::bind(Binder& b) {
    b.member("m_pLabelText", m_pLabelText);
    b.member("m_pMenuItemButtonOK", m_pMenuItemButtonOK);
}

void NUIAlert::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Alert);
    m_pMenuItemButtonOK->setTouchPriority(TouchPriority::AlertButton);
    m_pMenuItemButtonOK->setZoomsOnPress(false);
    // The handler is bound to the touch going down, so the alert closes on the press and not on
    // the release.
    m_pMenuItemButtonOK->addHandler(this, &NUIAlert::onButtonOKClicked, ControlEvent::TouchDown);
}

void NUIAlert::onButtonOKClicked() {
    SndModule::sharedSndModule().playEffect("sfx_click");
    // Runs before the removal, so the alert is still in its parent during the callback.
    m_onOk();
    removeFromParent();
}

}  // namespace tarvo
