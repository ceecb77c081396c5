/*
 * Drives the battle HUD as a state machine around m_gameViewState. onEnter() picks one of three
 * starts from the scene id and the tower flag. From then on setGameViewState() decides whether a
 * state shows its buttons, presses the main button by itself under auto battle, or plays a boss
 * intro. goNextStep() moves the walk on and ends the stage after its last step. For a stage walk,
 * setParamId() has to be called before onEnter(), which looks up the stage by that id.
 */
#include "Classes/Scenes/GamePlay/UIGamePlay.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Constants/TutorialStep.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/BattleRecord.h"
#include "Classes/Scenes/GamePlay/GameOpp.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/MainLayer/MainTop.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// Where it is the only switch, the speed hangs this much higher.
constexpr float kLoneSwitchLift = 32;

struct MainButtonLook {
    const char* normal;
    const char* pressed;
    const char* title;
};
constexpr MainButtonLook kGoLook{"ui_btn_battle_go_norm.png", "ui_btn_battle_go_sel.png", "battle_go"};
constexpr MainButtonLook kStartLook{"ui_btn_battle_start_norm.png", "ui_btn_battle_start_sel.png",
                                    "battle_start"};

const JsonValue& towerState() {
    return DatModule::sharedDatModule().endlessData;
}

// Visibility and enabling change together, so a hidden button cannot be left enabled.
void offer(ControlButton& button, bool offered) {
    button.setVisible(offered);
    button.setEnabled(offered);
}

}  // namespace

UIGamePlay::UIGamePlay()
    : m_sceneId(GameManager::sharedGameManager().getCurrentSceneID()),
      m_animSpeed(GamePlayerMgr::sharedPlayer().getBattleAnimSpeed()) {}

void UIGamePlay::bind(Binder& b) {
    b.member("m_TopView", m_TopView);
    b.member("m_btnExplore", m_btnExplore);
    b.member("m_ExitBattleBtn", m_ExitBattleBtn);
    b.member("m_changeTeam", m_changeTeam);
    b.member("m_autoBattle", m_autoBattle);
    b.member("m_autoBattleState", m_autoBattleState);
    b.member("m_autoFeed", m_autoFeed);
    b.member("m_autoFeedState", m_autoFeedState);
    b.member("m_speedUp", m_speedUp);
    b.member("m_speedUpV", m_speedUpV);
    b.member("m_stagePane", m_stagePane);
    b.member("m_stageName", m_stageName);
    b.member("m_stepNum", m_stepNum);
    b.member("m_spCostPane", m_spCostPane);
    b.member("m_spCost", m_spCost);
    b.member("m_skillDescPane", m_skillDescPane);
    b.member("m_skillDesc", m_skillDesc);
    b.control("onBattleExplore", &UIGamePlay::onBattleExplore);
    b.control("onExitBattle", &UIGamePlay::onExitBattle);
    b.control("onAutoBattle", &UIGamePlay::onAutoBattle);
    b.control("onAutoFeed", &UIGamePlay::onAutoFeed);
    b.control("onSpeedUp", &UIGamePlay::onSpeedUp);
    b.control("onChangeTeam", &UIGamePlay::onChangeTeam);
}

void UIGamePlay::onLayoutLoaded() {
    swallowTouchesAt(TouchPriority::BattleHud);
}

void UIGamePlay::onEnter() {
    NotificationCenter::shared().observe(this, &UIGamePlay::revalidate, Notification::UiUpdate);
    NotificationCenter::shared().observe(this, &UIGamePlay::setSkillDesc, Notification::ShowSkillDesc);
    m_TopView->initPlayerInfo();
    m_TopView->m_goStore->setVisible(false);
    revalidate(nullptr);
    hideSkillDescPane();
    setAnimSpeed(m_animSpeed);
    // Both switches are set before the branches below: their first GAME_VIEW_EXPLORE would press
    // the main button at once if auto battle were on.
    setAutoBattle(false);
    setAutoFeed(false);
    if (m_sceneId != SCENE_ID_PVE) {
        enterSingleFight();
    } else if (isInTower()) {
        enterTower();
    } else {
        enterStageWalk();
    }
}

// The arena and the boss list: no road, and the battle button comes once the armies face each other.
void UIGamePlay::enterSingleFight() {
    m_stagePane->setVisible(false);
    m_autoBattle->setVisible(false);
    m_autoFeed->setVisible(false);
    m_speedUp->setY(m_speedUp->position().y + kLoneSwitchLift);
    // Hides both the main and the exit button until another state is set.
    setGameViewState(GAME_VIEW_BUSY);
}

void UIGamePlay::enterTower() {
    // In the tower the step is the floor itself, so the counter shows it as a plain number without
    // a total.
    m_curStep = towerState()["floor"].asInt();
    m_stageName->setString(getString("battle_tower_floor"));
    showCurStep(m_curStep);
    setGameViewState(GAME_VIEW_EXPLORE);
}

void UIGamePlay::enterStageWalk() {
    // Has to be filled before showCurStep() and the explore state, which read the step total and
    // the stamina cost from it.
    m_stageData = getUnitByID(&DatModule::stagelist, m_paramId);
    const JsonValue& progress = DatModule::sharedDatModule().userData.get("stage")[stringForInt(m_paramId)];
    const int walked = progress["step"].asInt();
    // A stage that was walked to its end starts over.
    m_curStep = walked < m_stageData.get("block").parseInt() ? walked + 1 : 1;
    m_changeTeam->setVisible(false);
    m_stageName->setString(getString(m_stageData.get("name").asString()));
    // The counter shows the steps already walked, while m_curStep is the one to send next. With 4
    // of 10 walked, m_curStep is 5 and "4/10" is shown; with 10 of 10 it is 1 and "0/10" is shown.
    showCurStep(m_curStep - 1);
    setGameViewState(GAME_VIEW_EXPLORE);
}

void UIGamePlay::onEnterFinished() {
    auto& game = GameManager::sharedGameManager();
    // The first press of the main button ends this phase: onBattleExplore() hides the tutorial and
    // saves it as done.
    if (!game.isTutorialDoneBykey(TutorialKey::Battle)) {
        game.startTutorialPhase(TutorialKey::Battle, TutorialStep::Explore);
    }
}

void UIGamePlay::onExit() {
    // The constructor reads this value back, so the chosen speed carries over to the next battle.
    GamePlayerMgr::sharedPlayer().setBattleAnimSpeed(m_animSpeed);
    NotificationCenter::shared().removeAllObservers(this);
}

// Dereferences the ancestor without a test, so it may be called only while the HUD sits under a
// GameScene. The reply handlers check isOnStage() before they get here.
GameScene& UIGamePlay::battle() const {
    return *findAncestor<GameScene>();
}

// The flag outlasts a visit to the tower, so it says nothing about an arena or boss fight.
bool UIGamePlay::isInTower() const {
    return m_sceneId == SCENE_ID_PVE && GamePlayerMgr::sharedPlayer().getPVEIsEndless();
}

// False in the tower and outside the stage scene, so there goNextStep() just counts on. With a
// "block" of 10 it turns true at step 10.
bool UIGamePlay::isLastStep() const {
    return m_sceneId == SCENE_ID_PVE && !isInTower() && m_curStep >= m_stageData["block"].parseInt();
}

// The event type alone is not enough, because a fight from the boss list can carry
// BATTLE_EVENT_BOSS too.
bool UIGamePlay::isBossOnRoad() const {
    return m_sceneId == SCENE_ID_PVE && m_curEventType == BATTLE_EVENT_BOSS;
}

void UIGamePlay::revalidate(Object* flags) {
    m_TopView->revalidate(as<UpdateFlags>(flags));
}

void UIGamePlay::showCurStep(int step) {
    m_stepNum->setString(isInTower() ? stringForInt(step)
                                     : fmt::format("{}/{}", step, m_stageData.get("block").parseInt()));
}

void UIGamePlay::setGameViewState(GAME_VIEW_STATE state) {
    // Stored before the switch because offerOrPress() and showButtons() read the member. The calls
    // below may set a further state, so on return the member can differ from the argument: under
    // auto battle GAME_VIEW_EXPLORE ends up as GAME_VIEW_BUSY.
    m_gameViewState = state;
    switch (state) {
        case GAME_VIEW_BUSY:
        case GAME_VIEW_GO: return setMenuViewState(state);
        case GAME_VIEW_EXPLORE: return offerOrPress();
        case GAME_VIEW_BATTLE: return enterBattleState();
        case GAME_VIEW_BOSS: {
            const JsonValue& army = m_stepData.get("enemy_data");
            // "embattle_icon" is the key of the leading general in the "samurai" map, and his
            // "sid" selects the intro. The data comes from the last accepted step, so m_stepData
            // has to be set before this state.
            const JsonValue& leader = army["samurai"][army["boss"]["embattle_icon"].asString()];
            return showBossAnim(leader["sid"].asInt(), kBossIntro);
        }
    }
    // All five states return above, so only a value outside the enum gets here.
    Log::expect(false, "资源不足");
}

void UIGamePlay::enterBattleState() {
    // A boss met on auto battle is not on the field, and cannot be fought whatever the switch says by now.
    m_passingBoss = isBossOnRoad() && (m_isAutoBattle || !battle().getOpp());
    if (m_passingBoss) {
        // Moves the state on to GAME_VIEW_BOSS, whereas the intro for a stage's last army leaves
        // it at GAME_VIEW_BATTLE.
        setGameViewState(GAME_VIEW_BOSS);
    } else if (isLastStep()) {
        showBossAnim(m_stageData.get("lastbossid").parseInt(), kStageBossIntro);
    } else {
        offerOrPress();
    }
}

void UIGamePlay::offerOrPress() {
    if (m_isAutoBattle) {
        // The handler takes the request to send from m_gameViewState and sets GAME_VIEW_BUSY
        // before sending, so this press does not repeat itself.
        onBattleExplore();
    } else {
        setMenuViewState(m_gameViewState);
    }
}

void UIGamePlay::setMenuViewState(GAME_VIEW_STATE state) {
    const bool ready = state != GAME_VIEW_BUSY;
    showButtons(ready, ready);
    // Only a step costs stamina, so the price is hidden in the other states. A cost of 5 is shown
    // as "-5".
    m_spCostPane->setVisible(state == GAME_VIEW_EXPLORE);
    if (state == GAME_VIEW_EXPLORE) {
        const int cost = isInTower() ? towerState()["cost_sp"].asInt() : m_stageData.get("persp").parseInt();
        m_spCost->setString(fmt::format("-{}", cost));
    }
    const MainButtonLook& look = state == GAME_VIEW_BATTLE || state == GAME_VIEW_BOSS ? kStartLook : kGoLook;
    m_btnExplore->setBackground(look.normal, look.pressed);
    m_btnExplore->setTitle(look.title);
}

void UIGamePlay::showButtons(bool main, bool exit) {
    offer(*m_btnExplore, main);
    offer(*m_ExitBattleBtn, exit);
    // Before a boss on the road the exit leads past him, not home.
    m_ExitBattleBtn->setTitle(isBossOnRoad() && m_gameViewState == GAME_VIEW_BATTLE ? "battle_pass_by"
                                                                                    : "battle_exit");
}

void UIGamePlay::showExitButton() {
    showButtons(false, true);
}

void UIGamePlay::goNextStep() {
    if (!isLastStep()) {
        ++m_curStep;
        return setGameViewState(GAME_VIEW_EXPLORE);
    }
    // The end animation plays at time scale 1, whatever scale was in force before.
    Scheduler::shared().setTimeScale(1);
    setGameViewState(GAME_VIEW_BUSY);
    const bool won = isBattleWon(DatModule::sharedDatModule().battleData);
    // A win leads on to the perfect award, a defeat straight to the end of the battle.
    showBattleEndAnim(won, won ? &UIGamePlay::showPerfectAward : &UIGamePlay::endBattle);
}

void UIGamePlay::onExitBattle() {
    if (isBossOnRoad() && m_gameViewState == GAME_VIEW_BATTLE) {
        // Passing the boss ends only this step; the walk goes on and the scene stays.
        battle().stepEnd();
    } else {
        endBattle();
    }
}

// The HUD takes the touches on bare ground, which close the units' info panels.
bool UIGamePlay::onTouchBegan(const Touch& touch) {
    const Point at = touch.location;
    const GameOpp* opponent = battle().getOpp();
    // There may be no opponent, for instance while the army is still walking, so the pointer is
    // tested first.
    const bool onUnit = battle().getPlayer()->hasSoldierAt(at) || (opponent && opponent->hasSoldierAt(at));
    // Touches that begin on a unit of either side or on one of these two buttons are refused, so
    // they do not lead to onTouchEnded() and its hiding of the panels.
    return !onUnit && !m_btnExplore->containsWorldPoint(at) && !m_ExitBattleBtn->containsWorldPoint(at);
}

void UIGamePlay::onTouchEnded(const Touch&) {
    NotificationCenter::shared().post(Notification::HideSamuriInfo);
}

}  // namespace tarvo
