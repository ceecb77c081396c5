/*
 * Lays a native text field over the layout's label, opens the keyboard as the popup enters the
 * stage and, on OK, puts the name into the local player record and sends it to the server. The
 * reply goes to the hub, because the popup removes itself without waiting for it.
 */
#include "Classes/Scenes/MainLayer/EntryName/HudNameEntry.h"

#include "Classes/Components/NUIControlButton.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModule.h"
#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {

void HudNameEntry::bind(Binder& b) {
    b.member("m_entryField", m_entryField);
    b.member("m_BtnOK", m_BtnOK);
    b.control("onConfirm", &HudNameEntry::onConfirm);
}

// Modal: a player who reached a stage from here would end the tutorial without a name, an area or a team.
void HudNameEntry::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
    m_BtnOK->setTouchPriority(TouchPriority::PopupButton);
    m_nameField = UxNativeTextField::placeOver(*m_entryField);
    m_nameField->setTouchPriority(TouchPriority::PopupButton);
}

void HudNameEntry::onEnter() {
    m_nameField->attachWithIME();
}

void HudNameEntry::onConfirm() {
    auto* hub = findAncestor<MainScene>();
    // Without a hub nobody could take the reply, so nothing is stored or sent and the popup stays.
    if (!hub) return;
    const std::string& name = m_nameField->string();
    DatModule::sharedDatModule().userData["user"]["name"] = name;
    HttpNetworkManager::requestSetPlayerName({hub, &MainScene::requestSetNameComplete}, name);
    removeFromParent();
}

}  // namespace tarvo
