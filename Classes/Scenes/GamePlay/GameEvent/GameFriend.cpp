/*
 * Shows the met player's card and name, and turns each of the three buttons into the end of the
 * step. The data must be set before onEnter, which reads it once to fill the bound widgets.
 * Applying and greeting both send their request and then go through onLeave, without looking at a
 * result.
 */
#include "Classes/Scenes/GamePlay/GameEvent/GameFriend.h"

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

// Neither a friend nor asked to become one.
constexpr int kStatusStranger = -1;

}  // namespace

void GameFriend::bind(Binder& b) {
    b.member("m_SamuriCard", m_SamuriCard);
    b.member("m_PlayerName", m_PlayerName);
    b.member("m_applyBtn", m_applyBtn);
    b.control("onLeave", &GameFriend::onLeave);
    b.control("onApplyFriend", &GameFriend::onApplyFriend);
    b.control("onHello", &GameFriend::onHello);
}

void GameFriend::onEnter() {
    swallowTouchesAt(TouchPriority::StepPopup);
    m_SamuriCard->revalidateSamuriBySid(stringForInt(m_friendData.get("sid").asInt()));
    m_PlayerName->setString(m_friendData.get("name").asString());
    m_applyBtn->setEnabled(m_friendData.get("status").asInt() == kStatusStranger);
}

void GameFriend::onLeave() {
    // The scene is looked up through the ancestors, so this has to come before the popup leaves
    // its parent.
    if (auto* battle = findAncestor<GameScene>()) battle->stepEnd();
    removeFromParent();
}

void GameFriend::onApplyFriend() {
    HttpNetworkManager::requestFriendApply({}, m_friendData.get("name").asString());
    onLeave();
}

void GameFriend::onHello() {
    HttpNetworkManager::requestSayHello({}, m_friendData.get("uid").asString());
    onLeave();
}

}  // namespace tarvo
