// The battle scene's HUD, which also leads the walk: it sends each step and battle and shows what they bring.
#pragma once

#include <string>
#include <string_view>

#include "Classes/Constants/SceneId.h"
#include "Classes/Scenes/GamePlay/BattleTypes.h"
#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class GameScene;
class Label;
class MainTop;
class NUIEffectsView;
class Sprite;

// What the main button does.
enum GAME_VIEW_STATE : int {
    GAME_VIEW_BUSY,
    GAME_VIEW_EXPLORE,
    GAME_VIEW_BATTLE,
    GAME_VIEW_GO,
    GAME_VIEW_BOSS,
};

class UIGamePlay final : public LayoutLayer {
public:
    // The intros: of a stage's last army, and of a boss on the road or from the boss list.
    static constexpr char kStageBossIntro[] = "boss_anim";
    static constexpr char kBossIntro[] = "boss2_anim";

    UIGamePlay();

    // The stage id, or in a boss fight the uid of the boss's owner.
    int getParamId() const { return m_paramId; }
    void setParamId(int id) { m_paramId = id; }
    BATTLE_EVENT_TYPE getCurEventType() const { return m_curEventType; }
    void setCurEventType(BATTLE_EVENT_TYPE type) { m_curEventType = type; }
    int getAnimSpeed() const { return m_animSpeed; }

    void setGameViewState(GAME_VIEW_STATE state);
    // For a scene that has nothing to fight: the exit is all that is offered.
    void showExitButton();
    // Offers the next step, or after the last one ends the stage.
    void goNextStep();
    // Redraws the top bar; the object is an UpdateFlags or null.
    void revalidate(Object* flags);

    void showFriend(const JsonValue& record);
    // Item id -> count. Taking it merges the delta and lets the step go on. A battle's find also passes its
    // record's "bonus_detail", which tells what found no room.
    void showTreasure(const JsonValue& items, const JsonValue& delta, const JsonValue& bonusDetail = {});
    // An animation that cannot be played calls back at once.
    void showBattleEndAnim(bool won, void (UIGamePlay::*onEnd)());
    void showBossAnim(int sid, const std::string& name);
    // Back to the main scene.
    void endBattle();

    // The army locks this one together with its positions.
    ControlButton* getChangeTeamButton() const { return m_changeTeam; }
    // The tutorial points at the main button.
    ControlButton* getExploreButton() const { return m_btnExplore; }

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // UIGamePlay.cpp: the walk and its view states.
    void enterSingleFight();
    void enterTower();
    void enterStageWalk();
    GameScene& battle() const;
    bool isInTower() const;
    bool isLastStep() const;
    bool isBossOnRoad() const;
    void showCurStep(int step);
    void enterBattleState();
    void offerOrPress();
    void showButtons(bool main, bool exit);
    void setMenuViewState(GAME_VIEW_STATE state);
    void onExitBattle();

    // UIGamePlayRequests.cpp
    void onBattleExplore();
    void requestStep();
    void requestBattle();
    bool acceptStep(const CallReply& reply);
    bool acceptBattle(const CallReply& reply);
    void onHttpExploreComplete(const CallReply& reply);
    void onHttpEndlessExploreComplete(const CallReply& reply);
    void onHttpRequestBattleComplete(const CallReply& reply);
    void onHttpEndlessBattleComplete(const CallReply& reply);
    void meetFriend(const JsonValue& record);
    void meetTreasure(const JsonValue& items, const JsonValue& delta);
    void meetEnemy(const JsonValue& army);
    void meetBoss(const JsonValue& boss);
    void march();
    void startReplay(const CallReply& reply);
    void handBack(GAME_VIEW_STATE state);
    void offerRecovery(bool ownsItem, std::string_view question, void (UIGamePlay::*useItem)());
    void useSpEnery();
    void useCpEnery();
    void callAfterAutoFeedSp(const CallReply& reply);

    // UIGamePlaySwitches.cpp
    void setAutoBattle(bool on);
    void setAutoFeed(bool on);
    void setAnimSpeed(int speed);
    void onAutoBattle();
    void onAutoFeed();
    void onSpeedUp();
    void onChangeTeam();

    // UIGamePlayShows.cpp
    NUIEffectsView* addEffectsView();
    void hideBossAnim();
    void showPerfectAward();
    Label* addFloatingText(const std::string& text);
    void showAutoText(const std::string& text);
    void callAfterShowText();
    void showAlertText(const std::string& text);
    void setSkillDesc(Object* skillId);
    void hideSkillDescPane();

    Ref<MainTop> m_TopView;
    Ref<ControlButton> m_btnExplore, m_ExitBattleBtn, m_changeTeam;
    Ref<ControlButton> m_autoBattle, m_autoFeed, m_speedUp;
    Ref<Label> m_autoBattleState, m_autoFeedState, m_speedUpV;
    Ref<Label> m_stepNum, m_stageName, m_spCost, m_skillDesc;
    Ref<Node> m_stagePane, m_spCostPane;
    Ref<Sprite> m_skillDescPane;

    SCENE_ID m_sceneId;
    int m_paramId = kNoSceneParam;
    JsonValue m_stageData;
    JsonValue m_stepData;
    int m_curStep = -1;
    GAME_VIEW_STATE m_gameViewState = GAME_VIEW_EXPLORE;
    BATTLE_EVENT_TYPE m_curEventType = BATTLE_EVENT_UNSET;
    // The intro that is playing belongs to a boss who will not be fought.
    bool m_passingBoss = false;
    bool m_isAutoBattle = false;
    bool m_isAutoFeed = false;
    int m_animSpeed;
};

}  // namespace tarvo
