/*
 * Drives the player's army through its states. setPlayerState is the hub: it stores the state,
 * locks or frees the places, passes the state to the units and then starts what belongs to it,
 * such as dust, a march or a revival. A march-in ends in the MarchEnded notification, which
 * GameScene answers with the idle state. The info panels share the lock on dragging through
 * m_bShowInfo.
 */
#include "Classes/Scenes/GamePlay/GamePlayer.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {

bool GamePlayer::init() {
    Node* layout = readFormationLayout("node_game_layer_player");
    if (!layout) return false;
    addChild(layout);
    m_emBattleData = GamePlayerMgr::getEmBattleData();
    // The first key in the data is the team that starts. Both this and the data must be set before
    // revalidateFormation(), which looks up each place in the current team.
    if (!m_emBattleData.empty()) m_teamId = m_emBattleData.asObject().begin()->first;
    revalidateFormation();
    return true;
}

void GamePlayer::onEnter() {
    observeInfoRequests();
    switch (GameManager::sharedGameManager().getCurrentSceneID()) {
        case SCENE_ID_PVP: return setPlayerState(PLAYER_STATE_PVP_WAIT);
        case SCENE_ID_BOSS: return setPlayerState(PLAYER_STATE_MARCH_IN);
        default: return setPlayerState(PLAYER_STATE_IDLE);
    }
}

void GamePlayer::setPlayerState(PLAYER_STATE state) {
    // Stored before updateExchangePosition(), which decides from this field whether units may be
    // moved.
    m_playerState = state;
    // First, since locking puts a lifted unit back.
    updateExchangePosition();
    // The units know no after-battle state: they get idle, in which showSamuriInfo() lets their
    // panels open.
    setSoldierState(state == PLAYER_STATE_AFTER_BATTLE ? PLAYER_STATE_IDLE : state);
    switch (state) {
        case PLAYER_STATE_IDLE: stopGoFarwars(); break;
        case PLAYER_STATE_MARCH: runGoFarwards(); break;
        case PLAYER_STATE_MARCH_IN: marchIn(); break;
        case PLAYER_STATE_AFTER_BATTLE:
            playerResurgence();
            NotificationCenter::shared().post(Notification::HideSamuriInfo);
            break;
        case PLAYER_STATE_PVP_WAIT:
            playerResurgence();
            hideAllSamuriInfo();
            break;
        default: break;
    }
}

void GamePlayer::runGoFarwards() {
    for (GameSoldier* soldier : soldiers()) soldier->runGoForwardAnim();
    march();
}

void GamePlayer::stopGoFarwars() {
    for (GameSoldier* soldier : soldiers()) soldier->stopGoForward();
}

void GamePlayer::marchIn() {
    Node& formation = *formationNode();
    const float distance = formation.size().width;
    // Starts one formation's width to the left: with a width of 600 and x at 20, the march begins
    // at -580.
    formation.setX(formation.position().x - distance);
    march(distance, [this] { marchInEnd(); });
}

void GamePlayer::marchInEnd() {
    NotificationCenter::shared().post(Notification::MarchEnded);
}

void GamePlayer::playerResurgence() {
    for (GameSoldier* soldier : soldiers()) soldier->resurgence();
}

bool GamePlayer::showExpAfterBattle(const JsonValue& baseData) {
    playerResurgence();
    const int exp = DatModule::sharedDatModule().battleData.get("result")["exp_add"].asInt();
    // On false no unit will post ExpShown, so the caller has to end the step itself.
    if (exp == 0 || m_soldierCnt == 0) return false;
    for (GameSoldier* soldier : soldiers()) {
        // The delta is not merged yet, so the player's data still holds the old level.
        const JsonValue& before = GamePlayerMgr::getSamuriData()[soldier->getsoldierID()];
        const JsonValue& after = baseData["samurai"][soldier->getsoldierID()];
        // A unit at level 4 here and 5 in the delta is shown as levelling up.
        soldier->showExp(jointStringAndInt("exp+", exp), before["level"].asInt() < after["level"].asInt(),
                         after);
    }
    return true;
}

void GamePlayer::showAllSamuriInfo() {
    if (m_playerState == PLAYER_STATE_MARCH || m_playerState == PLAYER_STATE_PVP_WAIT) return;
    Army::showAllSamuriInfo();
    m_bShowInfo = true;
    updateExchangePosition();
}

void GamePlayer::hideAllSamuriInfo() {
    Army::hideAllSamuriInfo();
    // Cleared before the update, which would otherwise keep the places locked.
    m_bShowInfo = false;
    updateExchangePosition();
}

}  // namespace tarvo
