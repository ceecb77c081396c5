// What the HUD's main button sends, and what becomes of the replies.
#include "Classes/Components/Makers.h"
#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/GamePlay/GameOpp.h"
#include "Classes/Scenes/GamePlay/GamePlayBGLayer.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Scenes/UIAccelerate/UIAccelerationFeed.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/NotificationCenter.h"

namespace tarvo {
namespace {

// Stamina and challenge points are spent at once, while the rest of a delta waits for its show.
void takeUserValue(const JsonValue& delta, std::string_view key) {
    if (!delta["user"].has(key)) return;
    // The delta carries the new total, which replaces the stored one and is not added to it.
    DatModule::sharedDatModule().userData["user"][key] = delta["user"][key].asInt();
}

// Too little stamina or too few challenge points.
bool isShortage(const CallReply& reply) {
    // The key's presence marks the shortage, even in a reply that is otherwise ok. Its value tells
    // only whether a recovery item is owned, so 0 is still a shortage.
    return reply.data().has("use_item");
}

bool ownsRecoveryItem(const CallReply& reply) {
    return reply.data()["use_item"].asInt() != 0;
}

}  // namespace

void UIGamePlay::onBattleExplore() {
    auto& game = GameManager::sharedGameManager();
    if (!game.isTutorialDoneBykey(TutorialKey::Battle)) {
        game.hideTutorial();
        game.saveTutorialProgress(TutorialKey::Battle);
    }
    NotificationCenter::shared().post(Notification::HideSamuriInfo);

    // Saved first because GAME_VIEW_BUSY overwrites it. The busy state takes the buttons away
    // while the request is under way. Pressed in a state other than EXPLORE or BATTLE, nothing is
    // sent.
    const GAME_VIEW_STATE pressedIn = m_gameViewState;
    setGameViewState(GAME_VIEW_BUSY);
    GamePlayer& army = *battle().getPlayer();
    // The request is handed over rather than built here, so the formation is read when the army
    // has settled and not at the press.
    if (pressedIn == GAME_VIEW_EXPLORE) army.whenSettled(guarded(this, &UIGamePlay::requestStep));
    if (pressedIn == GAME_VIEW_BATTLE) army.whenSettled(guarded(this, &UIGamePlay::requestBattle));
}

void UIGamePlay::requestStep() {
    if (isInTower()) {
        HttpNetworkManager::requestGetInfoEnemyTeam({this, &UIGamePlay::onHttpEndlessExploreComplete});
    } else {
        HttpNetworkManager::requestExploreData({this, &UIGamePlay::onHttpExploreComplete}, m_paramId,
                                               m_curStep);
    }
}

void UIGamePlay::requestBattle() {
    const JsonValue& formation = battle().getPlayer()->getPlayerFormation();
    // Needs an opponent on the field. A boss on the road met without one is diverted to his intro
    // by enterBattleState() before the battle button is offered.
    const GameOpp& opponent = *battle().getOpp();
    const ReplyCallback done{this, &UIGamePlay::onHttpRequestBattleComplete};
    if (m_sceneId == SCENE_ID_PVP) {
        const int uid = opponent.getEnemyData()["user"]["uid"].asInt();
        HttpNetworkManager::requestArenaPvpBattle(done, formation, stringForInt(uid));
    } else if (m_curEventType == BATTLE_EVENT_BOSS) {
        // A boss on the road belongs to the player, so his own uid is sent; for one from the boss
        // list the scene parameter holds the owner's.
        const int owner = isBossOnRoad() ? GamePlayerMgr::sharedPlayer().getPlayerUID() : m_paramId;
        HttpNetworkManager::requestBossBattle(done, formation, stringForInt(owner));
    } else if (isInTower()) {
        HttpNetworkManager::requestGetInfoBattle(
            {this, &UIGamePlay::onHttpEndlessBattleComplete}, formation,
            DatModule::sharedDatModule().exploreBattleData.get("enemy_team"));
    } else {
        HttpNetworkManager::requestBattleData(done, m_paramId, m_curStep, formation,
                                              opponent.getEnemyFormation());
    }
}

// False when the step was not walked; the player then has been told why, or the step is being tried again.
bool UIGamePlay::acceptStep(const CallReply& reply) {
    if (!isOnStage()) return false;  // another request has lost the session meanwhile
    if (reply.ok() && !isShortage(reply)) {
        // The counter moves only once the step is accepted: at step 5 of 10 it goes from "4/10" to
        // "5/10" here.
        showCurStep(m_curStep);
        return true;
    }
    // With auto feed on, an owned item is used without asking. The view stays busy until
    // callAfterAutoFeedSp() sets GAME_VIEW_EXPLORE again, which resends the step under auto battle
    // or else offers the button.
    if (m_isAutoFeed && ownsRecoveryItem(reply)) {
        useSpEnery();
        return false;
    }
    // Comes before the question or the shop, so the button is back even if the player declines.
    handBack(GAME_VIEW_EXPLORE);
    if (isShortage(reply)) offerRecovery(ownsRecoveryItem(reply), "error_11005", &UIGamePlay::useSpEnery);
    return false;
}

void UIGamePlay::onHttpExploreComplete(const CallReply& reply) {
    if (!acceptStep(reply)) return;
    const JsonValue& step = reply.data();
    // Kept for the boss intro, which reads "enemy_data" from it when meetBoss() or a passed boss
    // leads to GAME_VIEW_BOSS.
    m_stepData = step;
    const int event = step["event"].asInt();
    // A treasure's delta is held back and goes to meetTreasure(), because it is merged only when
    // the player takes the find.
    if (event != BATTLE_EVENT_TREASURE) reply.mergeBaseData();

    if (event == BATTLE_EVENT_FRIEND && !m_isAutoBattle) {
        meetFriend(step["friend_info"][0]);
    } else if (event == BATTLE_EVENT_TREASURE) {
        meetTreasure(step["bonus_detail"]["drop"], reply.baseData());
    } else if (event == BATTLE_EVENT_ENEMY) {
        meetEnemy(step["enemy_data"]);
    } else if (event == BATTLE_EVENT_BOSS) {
        meetBoss(step["enemy_data"]);
    } else {
        // A friend met on auto battle also lands here: no opponent is added and the step counts as
        // uneventful.
        m_curEventType = BATTLE_EVENT_NONE;
        march();
    }
    revalidate(nullptr);
}

void UIGamePlay::onHttpEndlessExploreComplete(const CallReply& reply) {
    if (!acceptStep(reply)) return;
    // Kept because requestBattle() sends its "enemy_team" back along with the formation.
    DatModule::sharedDatModule().exploreBattleData = reply.data();
    meetEnemy(reply.data()["enemy_team"]);
}

void UIGamePlay::meetFriend(const JsonValue& record) {
    m_curEventType = BATTLE_EVENT_FRIEND;
    battle().addOpp(record, m_curEventType);
    battle().setEventData(record);
    march();
}

void UIGamePlay::meetTreasure(const JsonValue& items, const JsonValue& delta) {
    m_curEventType = BATTLE_EVENT_TREASURE;
    battle().addOpp(items, m_curEventType);
    battle().setEventData(items);
    battle().setBaseData(delta);
    takeUserValue(delta, "sp");
    march();
}

void UIGamePlay::meetEnemy(const JsonValue& army) {
    m_curEventType = BATTLE_EVENT_ENEMY;
    battle().addOpp(army, m_curEventType);
    march();
}

void UIGamePlay::meetBoss(const JsonValue& boss) {
    m_curEventType = BATTLE_EVENT_BOSS;
    // On auto battle the army just walks on. No opponent is added, and enterBattleState() later
    // recognises the passed boss by that, even if the switch has been turned off by then.
    if (m_isAutoBattle) return march();
    battle().getBackground()->fadeInBossBgWithID(boss["boss"]["bb_id"].asInt());
    battle().addOpp(boss, m_curEventType);
    battle().getPlayer()->setPlayerState(PLAYER_STATE_MARCH_IN);
    setGameViewState(GAME_VIEW_BOSS);
}

void UIGamePlay::march() {
    battle().getPlayer()->setPlayerState(PLAYER_STATE_MARCH);
    battle().goForwards();
}

// Unlike acceptStep(), this does not use an item by itself when auto feed is on; a lack of
// challenge points is put to the player.
bool UIGamePlay::acceptBattle(const CallReply& reply) {
    if (!isOnStage()) return false;
    if (reply.ok() && !isShortage(reply)) return true;
    handBack(GAME_VIEW_BATTLE);
    if (isShortage(reply)) offerRecovery(ownsRecoveryItem(reply), "error_11006", &UIGamePlay::useCpEnery);
    return false;
}

void UIGamePlay::onHttpRequestBattleComplete(const CallReply& reply) {
    if (acceptBattle(reply)) startReplay(reply);
}

void UIGamePlay::onHttpEndlessBattleComplete(const CallReply& reply) {
    if (!acceptBattle(reply)) return;
    const JsonValue& tower = reply.data()["infstage_data"];
    // Only a result of 1 replaces the stored tower state, which supplies the floor and the stamina
    // cost; otherwise both stay as they were.
    if (tower["result"].asInt() == 1) DatModule::sharedDatModule().endlessData = tower["data"];
    startReplay(reply);
}

void UIGamePlay::startReplay(const CallReply& reply) {
    // Has to hold this reply before the replay starts, as goNextStep() later reads the outcome
    // from it. The scene gets the whole delta, of which only "cp" is applied now.
    DatModule::sharedDatModule().battleData = reply.data();
    battle().setBaseData(reply.baseData());
    takeUserValue(reply.baseData(), "cp");
    battle().getPlayer()->setPlayerState(PLAYER_STATE_BATTLE);
    battle().getOpp()->setPlayerState(PLAYER_STATE_BATTLE);
    battle().playRoundsBegin();
}

// Auto battle would only send the same request again.
void UIGamePlay::handBack(GAME_VIEW_STATE state) {
    // Must precede the state change, which would otherwise press the button again.
    setAutoBattle(false);
    setGameViewState(state);
}

void UIGamePlay::offerRecovery(bool ownsItem, std::string_view question, void (UIGamePlay::*useItem)()) {
    if (ownsItem) {
        GameManager::sharedGameManager().addAlertView(question, {this, useItem});
        return;
    }
    auto* shop = openPopup<UIAccelerationFeed>(*this, "menu_accelerationFeed");
    // The handler passed in also tells which shortage this is, so a different handler for
    // challenge points would need this test changed. The popup may be null.
    if (shop && useItem == &UIGamePlay::useCpEnery) shop->offerChallengePoints();
}

void UIGamePlay::useSpEnery() {
    HttpNetworkManager::requestUseSpRestore({this, &UIGamePlay::callAfterAutoFeedSp});
}

void UIGamePlay::useCpEnery() {
    // Needs no reply handler: acceptBattle() has already handed the battle button back, and the
    // player presses it again himself.
    HttpNetworkManager::requestUseCpRestore({});
}

void UIGamePlay::callAfterAutoFeedSp(const CallReply& reply) {
    if (!isOnStage()) return;
    // Turned off before the state is set. With auto battle on, the step is sent again at once, and
    // with auto feed still on a lasting shortage would lead straight back to the failed request;
    // this way it ends in the question to the player.
    if (!reply.ok()) setAutoFeed(false);
    setGameViewState(GAME_VIEW_EXPLORE);
}

}  // namespace tarvo
