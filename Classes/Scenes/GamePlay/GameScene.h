// The root of the battle scene. It joins scenery, armies, replayer and HUD, and decides what follows a
// march, a battle and a step. The walk itself is the HUD's.
#pragma once

#include <deque>

#include "Classes/Constants/SceneId.h"
#include "Classes/Scenes/GamePlay/BattleTypes.h"
#include "base/JsonValue.h"
#include "engine/scene/Layer.h"

namespace tarvo {

class CallReply;
class GameOpp;
class GameParser;
class GamePlayBGLayer;
class GamePlayer;
class Scene;
class UIGamePlay;

class GameScene final : public Layer {
public:
    // The parameter is the stage's id, or in a boss fight the uid of the boss's finder.
    static Scene* scene(int param);
    explicit GameScene(int param) : m_param(param) {}
    bool init() override;

    GamePlayBGLayer* getBackground() const { return m_bgLayer; }
    GamePlayer* getPlayer() const { return m_player; }
    UIGamePlay* getHud() const { return m_gamePlayUI; }
    // Null while the step has none.
    GameOpp* getOpp() const { return m_opp; }

    // The player or the treasure that the step has met.
    const JsonValue& getEventData() const { return m_eventData; }
    void setEventData(JsonValue data) { m_eventData = std::move(data); }
    // The delta that waits for the treasure to be taken, or for the replay to end.
    const JsonValue& getBaseData() const { return m_baseData; }
    void setBaseData(JsonValue delta) { m_baseData = std::move(delta); }

    void addOpp(const JsonValue& data, BATTLE_EVENT_TYPE type);
    void clearOpp();
    void goForwards();
    // Replays DatModule::battleData.
    void playRoundsBegin();
    // Whatever shows a treasure calls this when it is done, in the tower too: a battle's next find is then
    // shown, and the step ends after the last.
    void stepEnd();

private:
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    void meetBoss();
    void stopGoFarwars();
    void playRoundsEnd();
    void showVictory(const JsonValue& record);
    void showResultAfterBatter();
    void getEnemyForPVP();
    void onHttpRequestPvpEnemyComplete(const CallReply& reply);

    int m_param;
    SCENE_ID m_sceneId = SCENE_ID_PVE;
    JsonValue m_eventData;
    JsonValue m_baseData;
    int m_expShownCount = 0;
    std::deque<JsonValue> m_finds;  // of the last battle, and not shown yet

    Ref<GamePlayBGLayer> m_bgLayer;
    Ref<GamePlayer> m_player;
    Ref<GameOpp> m_opp;
    Ref<UIGamePlay> m_gamePlayUI;
    Ref<GameParser> m_parser;
};

}  // namespace tarvo
