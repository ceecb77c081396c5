// The battle scene as a whole: how its steps end, its scenery, and what it leaves behind.
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/GamePlayBGLayer.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Stage.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr int kFirstStage = 1001;

// Puts the response in place of the reply's first result. The lambda holds a copy, since it is
// called after this function has returned.
HttpFault answerWith(const JsonValue& response) {
    return editReply([response](JsonValue& reply) { reply["result"][0] = JsonObject{{"data", response}}; });
}

class Battlefield : public Veteran {
protected:
    // Returns only when another scene stands and the fade is over, so that a test can tap at once.
    // The Weak does not keep the old scene alive, which matters where live objects are counted.
    void go(SCENE_ID id, int param = kNoSceneParam) {
        const Weak<Node> before = scene();
        GameManager::sharedGameManager().runSceneWithID(id, param);
        runUntil([&] { return scene() != before && !Stage::shared().isFading(); });
    }

    // Replays a won battle of one skill, with these further members in its record.
    void win(const JsonValue& outcome) {
        JsonValue record =
            *JsonValue::parse(R"({"player": {"embattle": {"1": "a"}}, "opp": {"embattle": {"2": "1"}},
            "run": [{"u": [[0], [0]], "c": [[0], [113], [[[1, 1, -9, 0, 1, 0, 9]]]]}], "result": {"status": 1}})");
        // The outcome is merged before the record is stored, so that the scene reads both as one
        // reply.
        DatModule::updateUserDataServer(record, outcome);
        DatModule::sharedDatModule().battleData = record;
        auto* battle = find<GameScene>("GameScene");
        auto* hud = find<UIGamePlay>("UIGamePlay");
        // The one enemy has 9 blood, which is just what the record's single hit takes. He has to
        // stand in the scene, and the scene has to be busy with his event, before the rounds
        // begin.
        battle->addOpp(*JsonValue::parse(R"({"2": {"id": 1, "sid": 501, "hp": 9}})"), BATTLE_EVENT_ENEMY);
        hud->setCurEventType(BATTLE_EVENT_ENEMY);
        hud->setGameViewState(GAME_VIEW_BUSY);
        battle->playRoundsBegin();
    }
};

TEST_F(Battlefield, ATowerBattleShowsEachFindAndClimbsOneFloor) {
    // The number is how many finds are shown: one for battle_bonus, one for the drop in
    // bonus_detail, and none for experience alone.
    const std::pair<const char*, int> cases[] = {
        {"{}", 0},
        {R"({"result": {"exp_add": 5}})", 0},
        {R"({"battle_bonus": {"1001": 1}})", 1},
        {R"({"result": {"exp_add": 5}, "bonus_detail": {"drop": {"1002": 1}}})", 1},
        {R"({"result": {"exp_add": 5}, "battle_bonus": {"1001": 1}, "bonus_detail": {"drop": {"1002": 1}}})",
         2},
    };
    GamePlayerMgr::sharedPlayer().setPVEIsEndless(true);
    for (const auto& [outcome, finds] : cases) {
        SCOPED_TRACE(outcome);
        // Set anew for each case, so that each climbs from floor 7 to 8.
        DatModule::sharedDatModule().endlessData = JsonObject{{"floor", 7}, {"cost_sp", 1}};
        go(SCENE_ID_PVE, kEndlessStageId);
        win(*JsonValue::parse(outcome));
        wait(5);
        for (int i = 0; i < finds; ++i) {
            // The way on stays closed until the last find has been confirmed.
            EXPECT_FALSE(isShown("#m_btnExplore"));
            tap("GameTreasure #m_OkBtn");
        }
        wait(5);
        EXPECT_FALSE(isShown("GameTreasure"));
        // The counter follows with the next step's reply.
        traffic.spoil("infstage.move", answerWith(JsonObject{{"result", 1}}));
        tap("#m_btnExplore");
        EXPECT_EQ(textOf("#m_stepNum"), "8");
    }
}

TEST_F(Battlefield, AStageNotReachedIsWalkedFromItsFirstStepAndRefused) {
    constexpr int kNotReached = 1007;
    go(SCENE_ID_PVE, kNotReached);
    EXPECT_EQ(textOf("#m_stepNum"), "0/6");
    tap("#m_btnExplore");
    // The stage shows 0 of 6 steps, so the move that is sent asks for step 1.
    EXPECT_EQ(traffic.calls("stage.move").at(0)[2], "1");
    EXPECT_EQ(alertText(), text("error_20001"));
    // After the refusal the player can try again.
    EXPECT_TRUE(isShown("#m_btnExplore"));
    expectInStep();
}

TEST_F(Battlefield, AnArenaWithoutAnOpponentCanBeLeft) {
    // A refusal without data, and a success whose data is empty. Both must leave the exit as the
    // only way on.
    const JsonValue responses[] = {JsonObject{{"result", 0}},
                                   JsonObject{{"result", 1}, {"data", JsonObject{}}}};
    for (const JsonValue& answer : responses) {
        traffic.spoil("arena.get_pvp_enemy", answerWith(answer));
        go(SCENE_ID_PVP);
        wait(1);
        EXPECT_TRUE(isShown("#m_ExitBattleBtn"));
        EXPECT_FALSE(isShown("#m_btnExplore"));
    }
    // Read after the loop, so this checks the message of the last response.
    EXPECT_EQ(alertText(), text("敌人数据为空,服务器数据出错"));
}

TEST_F(Battlefield, EveryLandCoversAWideWindowOnALongMarch) {
    options.frame = {1136, 640};
    // The program has to start again for the new window size.
    restart();
    std::set<std::string> lands;
    for (const JsonValue& stage : getRows(&DatModule::stagelist)) {
        // Stages share backgrounds, so each background is walked only once.
        if (!lands.insert(stage["background"].asString()).second) continue;
        go(SCENE_ID_PVE, stage["id"].parseInt());
        auto* scenery = find<GamePlayBGLayer>("GamePlayBGLayer");
        const auto& strips = scenery->children();
        // Two layers of two strips each: 0 and 1 belong together, and so do 2 and 3.
        ASSERT_EQ(strips.size(), 4u);
        for (int step = 0; step < 10; ++step) {
            // Ten marches in a row, so that an offset growing with each step would open a gap.
            scenery->scroll();
            wait(kMarchSeconds - 0.04);  // just before the strips wrap
            for (const std::size_t first : {0, 2}) {
                const Rect one = strips[first]->boundsInWorld();
                const Rect other = strips[first + 1]->boundsInWorld();
                // The two strips of a layer must meet and together reach from the left edge to the
                // right one.
                EXPECT_TRUE(one.intersects(other));
                EXPECT_LE(std::min(one.minX(), other.minX()), 0);
                EXPECT_GE(std::max(one.maxX(), other.maxX()), windowSize().width);
            }
            // Lets the rest of the march end, with the wrap, before the next one starts.
            wait(0.1);
        }
    }
}

TEST_F(Battlefield, TwentyTripsLeaveNoMoreBehindThanTwo) {
    // One round trip: enter the stage, win, leave for the main scene. The wait gives the battle
    // scene time to go before objects and texture bytes are counted.
    const auto trip = [this] {
        go(SCENE_ID_PVE, kFirstStage);
        win(JsonObject{{"result", JsonObject{{"exp_add", 5}}}});
        tap(until("#m_ExitBattleBtn"));
        until("MainScene");
        wait(2);
        return std::pair{Object::liveCount(), TextureCache::shared().textureBytes()};
    };
    // The first trip is not measured, as it may load what stays for good; the second sets the
    // mark.
    trip();
    const auto afterTwo = trip();
    // Trips 3 to 19; the twentieth is compared. Even one object left behind per trip would show as
    // a difference of 18.
    for (int number = 3; number < 20; ++number) trip();
    EXPECT_EQ(trip(), afterTwo);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
