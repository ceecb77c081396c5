/*
 * Runs the battle scene as a chain of notifications and callbacks. MarchEnded leads to
 * stopGoFarwars, which opens a popup or the battle view according to the HUD's event type;
 * RoundsEnded leads to playRoundsEnd, which shows the win or the defeat. After a win, the
 * experience display and the finds both come back to stepEnd, which sends the HUD to the next step
 * or asks for another PvP enemy. The event type must therefore be right before a march ends.
 */
#include "Classes/Scenes/GamePlay/GameScene.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/GamePlay/GameOpp.h"
#include "Classes/Scenes/GamePlay/GameParser.h"
#include "Classes/Scenes/GamePlay/GamePlayBGLayer.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/SndModule.h"
#include "base/Log.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {
namespace {

const char* musicOf(SCENE_ID scene) {
    switch (scene) {
        case SCENE_ID_PVP: return "Pvpbattle";
        case SCENE_ID_BOSS: return "bgm_bigboss";
        default: return "bgm_boss";
    }
}

}  // namespace

// Null when the layer could not be set up, so a caller has to check before showing it.
Scene* GameScene::scene(int param) {
    auto* layer = create<GameScene>(param);
    if (!layer) return nullptr;
    auto* scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

bool GameScene::init() {
    GamePlayerMgr::sharedPlayer().setIsBattleLose(false);
    // Kept for the whole life of the scene, since music, opponent, victory and experience handling
    // depend on it.
    m_sceneId = GameManager::sharedGameManager().getCurrentSceneID();
    m_bgLayer = create<GamePlayBGLayer>(m_param);
    m_player = create<GamePlayer>();
    m_gamePlayUI = LayoutReaderHelper::createLayer<UIGamePlay>("menu_gameLayer", this);
    m_parser = create<GameParser>();
    if (!m_player || !m_gamePlayUI) return false;

    addChild(m_bgLayer, BattleLayer::Background, BattleLayer::Background);
    addChild(m_player, BattleLayer::Player, BattleLayer::Player);
    addChild(m_gamePlayUI, BattleLayer::Hud, BattleLayer::Hud);
    addChild(m_parser, BattleLayer::Parser, BattleLayer::Parser);
    m_gamePlayUI->centerIn(size());
    m_gamePlayUI->setParamId(m_param);
    // From here on the army itself enables and disables the HUD's button.
    m_player->setTeamButton(m_gamePlayUI->getChangeTeamButton());
    // Comes last because it needs the HUD and the background and adds the opponent to the scene.
    if (m_sceneId == SCENE_ID_BOSS) meetBoss();
    return true;
}

// The boss is there from the start, and the army marches in to him. With the event type set here,
// the MarchEnded of that march opens the battle view. The entry "embattle_icon" is the key of his
// leader among the "samurai", whose sid picks the intro.
void GameScene::meetBoss() {
    const JsonValue& data = GamePlayerMgr::sharedPlayer().getBossInfoData()["data"];
    const JsonValue& leader = data["samurai"][data["boss"]["embattle_icon"].asString()];
    m_gamePlayUI->setCurEventType(BATTLE_EVENT_BOSS);
    m_bgLayer->fadeInBossBgWithID(data["boss"]["bb_id"].asInt());
    addOpp(data, BATTLE_EVENT_BOSS);
    m_gamePlayUI->showBossAnim(leader["sid"].asInt(), UIGamePlay::kBossIntro);
}

void GameScene::onEnter() {
    auto& notifications = NotificationCenter::shared();
    notifications.observe(this, &GameScene::stopGoFarwars, Notification::MarchEnded);
    notifications.observe(this, &GameScene::playRoundsEnd, Notification::RoundsEnded);
    notifications.observe(this, &GameScene::showResultAfterBatter, Notification::ExpShown);
    // PvP has no walk: the first enemy is requested on entering, and each later one by stepEnd().
    if (m_sceneId == SCENE_ID_PVP) getEnemyForPVP();
}

void GameScene::onEnterFinished() {
    SndModule::sharedSndModule().playBackgroundMusic(musicOf(m_sceneId));
}

void GameScene::onExit() {
    NotificationCenter::shared().removeAllObservers(this);
    // The record belongs to this scene's last battle, and the next scene must not find it.
    DatModule::sharedDatModule().battleData = nullptr;
}

// Replaces any opponent still standing, so there is never more than one.
void GameScene::addOpp(const JsonValue& data, BATTLE_EVENT_TYPE type) {
    clearOpp();
    m_opp = create<GameOpp>(data, type);
    addChild(m_opp, BattleLayer::Opponent, BattleLayer::Opponent);
}

void GameScene::clearOpp() {
    removeChild(std::exchange(m_opp, nullptr));
}

void GameScene::goForwards() {
    // The opponent first, so that it has arrived when the scenery reports the end of the march.
    if (m_opp) {
        // Only an ordinary enemy is put in the marching state; any other opponent just scrolls
        // along.
        if (m_gamePlayUI->getCurEventType() == BATTLE_EVENT_ENEMY) m_opp->setPlayerState(PLAYER_STATE_MARCH);
        m_opp->scroll();
    }
    m_bgLayer->scroll();
}

void GameScene::stopGoFarwars() {
    m_player->setPlayerState(PLAYER_STATE_IDLE);
    if (m_opp) m_opp->setPlayerState(PLAYER_STATE_IDLE);
    // The army's state comes before the popup, which on auto battle may end the step at once.
    switch (m_gamePlayUI->getCurEventType()) {
        case BATTLE_EVENT_NONE: return stepEnd();
        case BATTLE_EVENT_FRIEND:
            // Friend and treasure states lock the formation while the popup is open; stepEnd()
            // sets the army back to idle.
            m_player->setPlayerState(PLAYER_STATE_FRIEND);
            return m_gamePlayUI->showFriend(m_eventData);
        case BATTLE_EVENT_TREASURE:
            m_player->setPlayerState(PLAYER_STATE_TREASURE);
            return m_gamePlayUI->showTreasure(m_eventData, m_baseData);
        case BATTLE_EVENT_ENEMY:
            if (m_opp) m_gamePlayUI->setGameViewState(GAME_VIEW_BATTLE);
            return;
        case BATTLE_EVENT_BOSS:
        case BATTLE_EVENT_PVP: return m_gamePlayUI->setGameViewState(GAME_VIEW_BATTLE);
        default: return;
    }
}

void GameScene::playRoundsBegin() {
    // Handed over anew for each battle, because addOpp() creates a new opponent every time.
    m_parser->setGamePlayerCore(m_player);
    m_parser->setGameOppCore(m_opp);
    m_parser->beginParser();
}

void GameScene::playRoundsEnd() {
    Log::debug("round end");
    DatModule& data = DatModule::sharedDatModule();
    const JsonValue& record = data.battleData;
    const bool won = isBattleWon(record);
    // A won boss fight takes the same way as a defeat: the HUD's closing animation, then its
    // endBattle.
    if (won && m_sceneId != SCENE_ID_BOSS) {
        showVictory(record);
    } else {
        m_gamePlayUI->showBattleEndAnim(won, &UIGamePlay::endBattle);
    }
    // Last, since the experience display compares the delta with the levels before it.
    DatModule::updateUserDataServer(data.userData, m_baseData);
    m_gamePlayUI->revalidate(nullptr);
}

// Queues what was found, then shows the experience. In the tower the battle bonus goes before the
// drop. With both present, stepEnd() runs three times: it shows the bonus, then the drop, and then
// ends the step.
void GameScene::showVictory(const JsonValue& record) {
    const bool inTower = m_sceneId == SCENE_ID_PVE && GamePlayerMgr::sharedPlayer().getPVEIsEndless();
    m_finds = {record["bonus_detail"]["drop"]};
    if (inTower) m_finds.push_front(record["battle_bonus"]);
    // An empty find would open a popup with nothing in it.
    std::erase_if(m_finds, [](const JsonValue& items) { return items.empty(); });

    // Reset before the units start, as their notifications are counted from zero.
    m_expShownCount = 0;
    const bool givesExp = m_gamePlayUI->getCurEventType() == BATTLE_EVENT_ENEMY;
    // Without an experience display no ExpShown will come, so the step has to be moved on from
    // here.
    if (!givesExp || !m_player->showExpAfterBattle(m_baseData)) stepEnd();
}

void GameScene::showResultAfterBatter() {
    // With 5 units the fifth notification ends the step; the equality lets this happen only once.
    if (++m_expShownCount == m_player->getSoldierCnt()) stepEnd();
}

void GameScene::stepEnd() {
    // Each find returns early, and its popup calls back here. The opponent and the army's state
    // are left alone until the last one has been taken.
    if (!m_finds.empty()) {
        // Moved out before the pop, which destroys the element in the queue.
        const JsonValue items = std::move(m_finds.front());
        m_finds.pop_front();
        return m_gamePlayUI->showTreasure(items, m_baseData,
                                          DatModule::sharedDatModule().battleData["bonus_detail"]);
    }
    clearOpp();
    switch (m_gamePlayUI->getCurEventType()) {
        case BATTLE_EVENT_NONE: break;
        case BATTLE_EVENT_FRIEND:
        case BATTLE_EVENT_TREASURE: m_player->setPlayerState(PLAYER_STATE_IDLE); break;
        // The boss adds only the fading of his background and then ends like an ordinary enemy,
        // with the fallen revived and the places free.
        case BATTLE_EVENT_BOSS: m_bgLayer->fadeOutBossBg(); [[fallthrough]];
        case BATTLE_EVENT_ENEMY: m_player->setPlayerState(PLAYER_STATE_AFTER_BATTLE); break;
        // Returns without goNextStep(), since the next thing in PvP is another enemy and not a
        // step.
        case BATTLE_EVENT_PVP: m_player->setPlayerState(PLAYER_STATE_PVP_WAIT); return getEnemyForPVP();
        default: return;
    }
    m_gamePlayUI->goNextStep();
}

void GameScene::getEnemyForPVP() {
    HttpNetworkManager::requestPvpEnemy({this, &GameScene::onHttpRequestPvpEnemyComplete});
}

void GameScene::onHttpRequestPvpEnemyComplete(const CallReply& reply) {
    // The reply may arrive after the player has left the scene.
    if (!isOnStage()) return;
    // Without an enemy there is nothing to fight, so the way out is offered. The alert is added
    // only for a call that succeeded but brought no data.
    if (!reply.ok() || reply.data().empty()) {
        if (reply.ok()) GameManager::sharedGameManager().addAlert("敌人数据为空,服务器数据出错");
        return m_gamePlayUI->showExitButton();
    }
    addOpp(reply.data(), BATTLE_EVENT_PVP);
    // Lets stopGoFarwars() open the battle view at the next MarchEnded.
    m_gamePlayUI->setCurEventType(BATTLE_EVENT_PVP);
    m_gamePlayUI->setGameViewState(GAME_VIEW_BUSY);
}

}  // namespace tarvo
