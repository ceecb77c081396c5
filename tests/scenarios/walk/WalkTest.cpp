/*
 * Walks stage 1006 by hand and on auto battle and checks the requests sent, what the screen tells
 * and the data left behind. Tests lay out the road with setOut(), then alternate march() and
 * fight(), which wait for the main button to offer the right order. Player edits that shape the
 * stage come before setOut(), spoiled replies before the tap that sends the request. Most tests
 * end by comparing the game with the server, so a wrong reward or a lost charge shows up even
 * where no line names it.
 */
#include "tests/scenarios/walk/Walk.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Scenes/GamePlay/BattleTypes.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/core/Values.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/ControlButton.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Five events for six steps: the last one is not laid out here, and the tests expect the stage's
// closing fight there.
const std::vector<StepEvent> kEveryEvent{StepEvent::Nothing, StepEvent::Friend, StepEvent::Treasure,
                                         StepEvent::Enemy, StepEvent::Boss};

TEST_F(Walk, AWholeStageByHandMeetsEveryEvent) {
    setOut(kEveryEvent);
    EXPECT_EQ(stepCounter(), "0/6");
    EXPECT_FALSE(isShown("#m_changeTeam"));
    march();
    EXPECT_FALSE(isShown("#m_ExitBattleBtn"));
    EXPECT_EQ(stepCounter(), "1/6");

    march();
    until("GameFriend");
    tap("#onHello");
    EXPECT_EQ(traffic.calls("friend.hello").size(), 1u);

    // Taken before the treasure step. While the popup is open the stamina is already paid, but
    // coin and pack still show their old values; the agreement with the server is checked after it
    // is closed.
    const JsonValue before = data();
    march();
    until("GameTreasure");
    EXPECT_LT(data("user.sp").asInt(), before["user"]["sp"].asInt());
    EXPECT_EQ(data("user.coin"), before["user"]["coin"]);
    EXPECT_EQ(data("pack"), before["pack"]);
    tap("#m_OkBtn");
    expectInStep();

    march();
    fight();
    march();
    untilOffered("battle_start");
    until(showing(text("battle_pass_by")));
    tap("#m_ExitBattleBtn");
    EXPECT_FALSE(isShown("GameOpp"));

    march();
    until("NUIEffectsView");
    EXPECT_FALSE(isShown(kMainButton));
    fight();
    until(showing(text("battle_victory")));
    takeAward();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(data("stage.1006.status"), 1);
    EXPECT_FALSE(isShown("UILoseBattle"));
    expectInStep();
}

// A bag of 5,000 stacks without roast ducks, a full roster and a reward box of 5,000 entries, at the last
// step of stage 1006, whose first clearing gives 30 gold and a roast duck.
TEST_F(Walk, AWinAtAFullBagClearsTheStepAndTellsWhatWasLost) {
    editPlayer([](JsonValue& player) {
        fillBag(player, 1002);
        // Padding to four digits gives the unique keys b0000 to b4999.
        for (int entry = 0; entry < 5'000; ++entry) {
            player["tmppack"][fmt::format("b{:04}", entry)] = JsonObject{{"iid", 1001}, {"num", 1}};
        }
        // Setting the limit to the present size makes the roster full, whatever the player owns.
        player["user"]["samurai_max"] = static_cast<int>(player["samurai"].size());
        player["stage"]["1006"]["step"] = 5;
    });
    setOut();
    const JsonValue before = data();
    march();
    fight();
    until(showing(text("battle_victory")));
    until("GameTreasure " + showing(text("battle_getbouns")));
    EXPECT_EQ(textOf("GameTreasure #m_ItemNote"), text("battle_unkept_lost") + text("item_name_1002") + "*1");
    takeAward();
    EXPECT_EQ(data("stage.1006"), JsonValue(JsonObject{{"step", 6}, {"status", 1}}));
    // The step is paid for once, and the gold arrives in full although the item found no room.
    EXPECT_EQ(data("user.sp").asInt(), before["user"]["sp"].asInt() - 3);
    EXPECT_EQ(data("user.gold").asInt(), before["user"]["gold"].asInt() + 30);
    EXPECT_EQ(data("pack").size(), 5'000u);
    EXPECT_THAT(stepsSent(), ElementsAre(6));
    // The win must not be asked for a second time because part of its award was lost.
    EXPECT_EQ(traffic.calls("arena.stage_battle").size(), 1u);
    expectInStep();
}

class WalkAtSpeed : public Walk, public testing::WithParamInterface<int> {};

TEST_P(WalkAtSpeed, AutoBattleClearsTheStageWithoutATouch) {
    setOut(kEveryEvent);
    // The speed starts at 1, so a parameter of 1 taps not at all and one of 3 taps twice.
    for (int speed = 1; speed < GetParam(); ++speed) tap("#m_speedUp");
    EXPECT_EQ(Scheduler::shared().timeScale(), GetParam());
    tap("#m_autoBattle");
    // Switching auto battle on sends nothing by itself; the first march does.
    EXPECT_TRUE(stepsSent().empty());
    march();
    EXPECT_THAT(textOf(until("UIGamePlay Label@999")), StartsWith(text("battle_finditem") + ":"));
    takeAward();
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(traffic.calls("arena.boss_battle").empty());
    // The hub runs at normal speed, but the chosen one is remembered and returns with the next
    // stage.
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
    expectInStep();

    startStage();
    EXPECT_EQ(Scheduler::shared().timeScale(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Speeds, WalkAtSpeed, testing::Values(1, 2, 3));

TEST_F(Walk, TheSpeedCyclesAndALockedOneSaysWhy) {
    setOut();
    for (const char* caption : {"button_x2", "button_x3", "button_off"}) {
        tap("#m_speedUp");
        EXPECT_EQ(textOf("#m_speedUpV"), text(caption));
    }
    // Changed in the game's own data, after three taps have brought the speed back to normal; the
    // next tap has to explain itself and leave the time scale at 1.
    DatModule::sharedDatModule().userData["user"]["battle_skip_list"] = "";
    tap("#m_speedUp");
    EXPECT_EQ(textOf("UIGamePlay Label@999"), text("hint_auto"));
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
    gone("UIGamePlay Label@999", 2);
}

TEST_F(Walk, ADefeatEndsInTheHubWithItsAdvice) {
    startBeforeLastStep();
    editPlayer([](JsonValue& player) {
        // Generals with every value at 1 cannot win, so the defeat does not hang on chance.
        for (auto& [uid, general] : player["samurai"].makeObject()) {
            for (const char* value : {"hp", "atk", "def", "int"}) general[value] = 1;
        }
    });
    setOut();
    EXPECT_EQ(stepCounter(), "5/6");
    march();
    fight();
    until(showing(text("battle_defeat")));
    untilHub();
    EXPECT_TRUE(isShown("UILoseBattle"));
    EXPECT_EQ(data("stage.1006.status"), 0);
    expectInStep();
}

TEST_F(Walk, UnitsSwappedBeforeAFightFightInTheirNewPlaces) {
    setOut({StepEvent::Enemy});
    // Read before the drag, as the later checks compare the sent places with the old ones: 1 must
    // carry what stood in 5, and 5 what stood in 1.
    const JsonValue team = data("user.embattle.1");
    march();
    untilOffered("battle_start");
    drag("GamePlayer UxDroppableMenuItemImage@1", "GamePlayer UxDroppableMenuItemImage@5");
    fight();
    untilOffered("battle_go");
    const JsonValue sent = traffic.calls("arena.stage_battle").at(0)[3];
    EXPECT_EQ(sent["1"], team["5"]);
    EXPECT_EQ(sent["5"], team["1"]);
    tap("#m_ExitBattleBtn");
    untilHub();
    expectInStep();
}

TEST_F(Walk, ATapOnBareGroundClosesTheInfoPanels) {
    setOut();
    tap("GamePlayer UxDroppableMenuItemImage@2");
    // Without this the last check would pass even if the panel had never opened.
    ASSERT_TRUE(isShown("SamuriInfo"));
    tap(Point{760, 260});
    EXPECT_FALSE(isShown("SamuriInfo"));
}

TEST_F(Walk, TheSkillBannerShowsAtNormalSpeedOnly) {
    setOut();
    const JsonValue& skill = getRows(&DatModule::skillbase).front();
    const auto release = [&] {
        NotificationCenter::shared().post(Notification::ShowSkillDesc,
                                          create<StringObject>(skill["id"].asString()));
        wait(0.5);
    };
    release();
    EXPECT_THAT(textOf("#m_skillDesc"), StartsWith(text(skill["name"].asString()) + ":"));
    // The first banner has to be gone before the speed changes, or it could be taken for a second
    // one.
    gone("#m_skillDesc", 2);
    tap("#m_speedUp");
    release();
    EXPECT_FALSE(isShown("#m_skillDesc"));
}

TEST_F(Walk, OnlyAStrangerCanBeAskedForFriendship) {
    setOut({StepEvent::Friend, StepEvent::Friend});
    // Sets the friend's status in the reply to the coming step: with 0 the request button is
    // disabled, with -1 it can be tapped.
    const auto meet = [&](int status) {
        traffic.spoil("stage.move", editResponse([status](JsonValue& response) {
                          response["data"]["friend_info"][0]["status"] = status;
                      }));
        march();
        until("GameFriend");
    };
    meet(0);
    EXPECT_FALSE(find<ControlButton>("#onApplyFriend")->isEnabled());
    tap("#onLeave");
    meet(-1);
    // Read before the tap, while the name is still on show.
    const std::string name = textOf("#m_PlayerName");
    tap("#onApplyFriend");
    EXPECT_EQ(traffic.calls("friend.send").at(0)[1], name);
    untilOffered("battle_go");
    expectInStep();
}

TEST_F(Walk, AnOddStepReplyDoesNotStopTheWalk) {
    setOut({StepEvent::Nothing, StepEvent::Nothing});
    traffic.spoil("stage.move", editResponse([](JsonValue& response) { response["data"]["event"] = 9; }));
    march();
    untilOffered("battle_go");

    const JsonValue stamina = data("user.sp");
    // This reply claims a treasure but has lost its base_data, so the popup opens without cards
    // and the stamina shown stays as it was, whatever the server charged.
    traffic.spoil("stage.move", editResponse([](JsonValue& response) {
                      response["data"]["event"] = BATTLE_EVENT_TREASURE;
                      response.erase("base_data");
                  }));
    march();
    until("GameTreasure");
    EXPECT_FALSE(isShown("GameTreasure ItemCard"));
    EXPECT_EQ(data("user.sp"), stamina);
    march();
    // Three marches, three steps: neither odd reply made the game repeat a step or stop.
    EXPECT_THAT(stepsSent(), ElementsAre(1, 2, 3));
}

TEST_F(Walk, ARefusalSwitchesAutoBattleOffAndGivesTheButtonBack) {
    setOut({StepEvent::Enemy});
    traffic.spoil("arena.stage_battle", refuse(server::kNoEnemyHere.code));
    tap("#m_autoBattle");
    march();
    until("NUIAlert");
    tap("NUIAlert ControlButton");
    // Left on, auto battle could run into the same refusal again. The fight is then started by
    // hand and goes through, as just the first reply was spoiled.
    EXPECT_EQ(textOf("#m_autoBattleState"), text("button_off"));
    fight();
    untilOffered("battle_go");
    expectInStep();
}

TEST_F(Walk, ShowpiecesThatCannotBePlayedAreSkipped) {
    // Comes first, because the effects named below do not exist and loading them would otherwise
    // count against the test.
    allowMissing();
    startBeforeLastStep();
    setOut();
    for (JsonValue& row : DatModule::sharedDatModule().efflab["base"]["base"].makeArray()) {
        const std::string& id = row.get("id").asString();
        // Redirects the boss entrances and the victory effect to a missing file; the award must
        // still appear, so the walk may not wait for an effect that cannot end.
        if (id.starts_with("boss_anim") || id == "win_battle_anim") row["atk_effect"] = "effect/lost/lost";
    }
    march();
    fight();
    takeAward();
    expectInStep();
}

}  // namespace
}  // namespace tarvo
