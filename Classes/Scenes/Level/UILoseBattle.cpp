/*
 * Both handlers end by removing the popup; onTurnToMenu first hands the pressed button's tag to
 * the game manager as the screen to open, whereas endBattle leads nowhere else.
 */
#include "Classes/Scenes/Level/UILoseBattle.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"

namespace tarvo {

void UILoseBattle::bind(Binder& b) {
    b.control("endBattle", &UILoseBattle::endBattle);
    b.control("onTurnToMenu", &UILoseBattle::onTurnToMenu);
}

void UILoseBattle::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::Popup);
}

void UILoseBattle::endBattle() {
    removeFromParent();
}

void UILoseBattle::onTurnToMenu(Object* button) {
    GameManager::sharedGameManager().turnToLayerInMainScene(static_cast<LAYER_ID>(as<Node>(button)->tag()));
    removeFromParent();
}

}  // namespace tarvo
