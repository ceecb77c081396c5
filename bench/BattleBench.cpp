// A frame of a full battle, in which every action is a skill that hits a whole army.
#include <chrono>
#include <thread>

#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/GamePlay/GameOpp.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Utilites/DatModule.h"
#include "bench/Replay.h"
#include "engine/render/Renderer.h"
#include "tests/support/Scenario.h"

namespace tarvo::bench {
namespace {

constexpr int kStage = 1001;
constexpr int kFirstEnemySid = 400;
constexpr int kSeaOfFlame = 113;
constexpr int kHp = 5000;
constexpr int kRounds = 1000;  // more than a measurement gets through
constexpr double kWarmUpSeconds = 2;
constexpr double kTenthOfASecond = 0.1;

JsonValue fullArmy() {
    JsonValue army;
    for (int position = 1; position <= Army::kPositions; ++position) {
        army[std::to_string(position)] =
            JsonObject{{"id", position}, {"sid", kFirstEnemySid + position}, {"hp", kHp}};
    }
    return army;
}

JsonValue endlessBattle(const GamePlayer& player, const GameOpp& enemy) {
    JsonValue hits;
    for (int i = 0; i < Army::kPositions; ++i) {
        hits.append(JsonArray{player.getSoldierCnt() + i, 1, -kHp / 2, 0, 0, kHp / 2, kHp});
    }
    JsonValue round;
    round["u"][0].append(0);
    round["u"][1].append(0);
    round["c"][1].append(kSeaOfFlame);
    round["c"][2].append(hits);

    JsonValue record;
    record["player"]["embattle"] = player.getPlayerFormation();
    record["opp"]["embattle"] = enemy.getEnemyFormation();
    record["run"] = JsonArray(kRounds, round);
    return record;
}

class FullBattle : public Scenario {
public:
    FullBattle() {
        usePlayer("veteran");
        signIn();
        GameManager::sharedGameManager().runSceneWithID(SCENE_ID_PVE, kStage);
        auto* battle = as<GameScene>(until("GameScene"));
        battle->addOpp(fullArmy(), BATTLE_EVENT_ENEMY);
        battle->getOpp()->scroll();
        wait(kMarchSeconds);
        DatModule::sharedDatModule().battleData = endlessBattle(*battle->getPlayer(), *battle->getOpp());
        battle->playRoundsBegin();
        wait(kWarmUpSeconds);
    }

private:
    void TestBody() override {}
};

// Without pixels a frame still runs the actions, the effects and every node's drawing step.
void playBattle(benchmark::State& state, bool withPixels) {
    FullBattle battle;
    if (withPixels) Renderer::shared().useMemory();
    battle.frame();
    for (auto _ : state) battle.frame();
}

// Undrawn, the game must run a hundred times faster than real time, which lets tests play it.
void playUndrawn(benchmark::State& state) {
    FullBattle battle;
    for (auto _ : state) battle.wait(kTenthOfASecond);
}

void sleepATenth(benchmark::State& state) {
    for (auto _ : state) std::this_thread::sleep_for(std::chrono::duration<double>(kTenthOfASecond));
}

// The reference includes the game's own work, so a fifth of the renderer's is a sixth of it.
const Figure kBattleFrame({"a frame of a full battle, without pixels",
                           [](auto& state) { playBattle(state, false); }},
                          {"the same, drawn in software", [](auto& state) { playBattle(state, true); }},
                          1.0 / 6);
const Figure kUndrawn({"a tenth of a second of a full battle, undrawn", playUndrawn},
                      {"a tenth of a second of real time", sleepATenth}, 0.01);
const Figure kBattleAgainstSdl = againstSdlAlone<FullBattle>("a frame of a full battle, drawn by SDL");

}  // namespace
}  // namespace tarvo::bench
