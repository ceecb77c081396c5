#include "Classes/Components/NUIAlertView.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Components/NUITextBox.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {
namespace {

constexpr float kFontSize = 24;
// A question too long for the pane is set smaller, down to this, rather than run over the buttons.
constexpr float kSmallestFontSize = 14;
constexpr float kFontSizeStep = 2;

}  // namespace

NUIAlertView* NUIAlertView::createWithText(const std::string& text) {
    auto* box = LayoutReaderHelper::createLayer<NUIAlertView>("alert_view");
    if (!box) return nullptr;
    const Size area = box->_textContents->size();
    const std::string font = DatModule::sharedDatModule().getTtfFontName();
    auto* body = create<NUITextBox>(text, font, kFontSize, area.width);
    for (float size = kFontSize - kFontSizeStep;
         body->size().height > area.height && size >= kSmallestFontSize; size -= kFontSizeStep) {
        body = create<NUITextBox>(text, font, size, area.width);
    }
    body->setPosition({0, area.height});
    box->_textContents->addChild(body);
    return box;
}

void NUIAlertView::setButtonText(const std::string& okTitle, const std::string& cancelTitle) {
    m_okBtn->setTitle(okTitle);
    m_cancelBtn->setTitle(cancelTitle);
}

void NUIAlertView::disableOkBtn() {
    m_okBtn->setEnabled(false);
}

void NUIAlertView::bind(Binder& b) {
    b.member("m_okBtn", m_okBtn);
    b.member("m_cancelBtn", m_cancelBtn);
    b.member("_textContents", _textContents);
    b.control("onButtonOk", &NUIAlertView::onButtonOK);
    b.control("onButtonCancel", &NUIAlertView::onButtonCancel);
}

void NUIAlertView::onLayoutLoaded() {
    // Among equals the later handler is first: these buttons, then the box, then a popup's buttons below it.
    swallowTouchesAt(TouchPriority::PopupButton);
    m_okBtn->setTouchPriority(TouchPriority::PopupButton);
    m_cancelBtn->setTouchPriority(TouchPriority::PopupButton);
}

void NUIAlertView::onButtonOK() {
    m_onOk();
    removeFromParent();
}

void NUIAlertView::onButtonCancel() {
    m_onCancel();
    removeFromParent();
}

}  // namespace tarvo
