/*
 * A modal popup that takes touches at popup priority; its OK saves the MergeTip key if the tick is
 * showing, starts the fast mix and then removes the popup.
 */
#include "Classes/Scenes/Samuri/UISamuriMixTip.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/Samuri/UISamuriSyn.h"

namespace tarvo {

void UISamuriMixTip::bind(Binder& b) {
    b.member("m_sprSelected", m_sprSelected);
    b.control("onShowAagin", &UISamuriMixTip::onShowAagin);
    b.control("onOk", &UISamuriMixTip::onOk);
    b.control("onCancel", &UISamuriMixTip::onCancel);
}

void UISamuriMixTip::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
}

void UISamuriMixTip::onOk() {
    GameManager& manager = GameManager::sharedGameManager();
    if (m_sprSelected->isVisible()) manager.saveTutorialProgress(TutorialKey::MergeTip);
    // The cast skips the mix when the current layer is some other screen.
    if (auto* screen = as<UISamuriSyn>(manager.getCurrentLayer())) screen->mixFast();
    removeFromParent();
}

}  // namespace tarvo
