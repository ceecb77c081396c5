// The armies and the replayer on their own, with records written by hand.
#include <fmt/core.h>

#include <climits>

#include "Classes/Constants/Notifications.h"
#include "Classes/Scenes/GamePlay/GameOpp.h"
#include "Classes/Scenes/GamePlay/GameParser.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

JsonValue json(std::string_view text) {
    return JsonValue::parse(text).value();
}

// Counts how often a notification is posted. It keeps the pointer it is given, not a copy, so the
// name has to outlive it.
struct Counter final : Object {
    explicit Counter(const char* notification) : name(notification) {}
    bool init() override {
        NotificationCenter::shared().observe(this, &Counter::add, name);
        return true;
    }
    void add() { ++count; }

    const char* name;
    int count = 0;
};

// In the records, 0 is the player's position 1; 1, 2 and 3 are the enemy's 2, 4 and the empty 6.
class Field : public SignedIn {
protected:
    // The parser needs both armies before it can play a record. The enemy then marches in, and the
    // wait lets that end, so that the tests start with both sides in place.
    void SetUp() override {
        SignedIn::SetUp();
        player = create<GamePlayer>();
        enemy = create<GameOpp>(json(R"({"2": {"id": 7, "sid": 501, "hp": 300}, "3": {"id": 0},
                                         "4": {"id": 8, "sid": 502, "hp": 300}})"),
                                BATTLE_EVENT_ENEMY);
        parser = create<GameParser>();
        for (Node* part : std::initializer_list<Node*>{player, enemy, parser}) scene()->addChild(part);
        parser->setGamePlayerCore(player);
        parser->setGameOppCore(enemy);
        enemy->scroll();
        wait(kMarchSeconds);
    }

    void begin(std::string_view rounds) {
        JsonValue& record = DatModule::sharedDatModule().battleData;
        // Units are given as strings and as a number, and "0" marks an empty place that the
        // indices pass over. Position 6 is named here although no soldier stands there, which
        // gives the tests an index without a target.
        record = json(R"({"player": {"embattle": {"1": "a", "2": "0"}},
                          "opp": {"embattle": {"2": "7", "3": "0", "4": 8, "6": "9"}}})");
        record["run"] = json(rounds);
        parser->beginParser();
    }

    // The seconds that the replay takes, to the frame.
    float replay(std::string_view rounds) {
        // Has to listen before begin(), because a record with nothing to show ends within that
        // call.
        const auto ended = createRef<Counter>(Notification::RoundsEnded);
        begin(rounds);
        float seconds = 0;
        // The limit of 60 seconds keeps a replay that does not end from hanging the test; the
        // count below then fails.
        for (; ended->count == 0 && seconds < 60; seconds += Stage::shared().frameInterval()) frame();
        // Time for a second notification to turn up, which would be an error.
        wait(2);
        EXPECT_EQ(ended->count, 1);
        return seconds;
    }

    float enemyBlood(int position) const {
        return enemy->getSoldierByPosition(position)->getBloodProgressTimer()->percentage();
    }

    Node* place(int position) const {
        return find(fmt::format("GamePlayer UxDroppableMenuItemImage@{}", position));
    }
    // An empty position reads as "0".
    std::string uidAt(int position) const {
        return player->getPlayerFormation()[stringForInt(position)].asString();
    }

    GamePlayer* player = nullptr;
    GameOpp* enemy = nullptr;
    GameParser* parser = nullptr;
};

constexpr float kAttack = 0.6f;
constexpr float kHit = 0.95f;
constexpr float kPause = 0.5f;
// Slightly more than a thirtieth of a second, so that a wait or a tolerance of this length covers
// a whole frame.
constexpr float kOneFrame = 0.034f;

TEST_F(Field, AnActionTakesItsAttackAndItsLongestHit) {
    // The plain attack takes 0.6 + 0.95 = 1.55 seconds even if it changes nothing, but skill 101
    // without effect takes only 0.6 + 0.5 = 1.1. With two targets the longer of the two counts,
    // and the surplus 77 is ignored. In the last case the first action has no targets and adds no
    // time.
    const std::pair<const char*, float> cases[] = {
        {"[-1], [[[1, 1, -9, 0, 0, 291, 300]]]", kAttack + kHit},
        {"[-1], [[[1, 0, 0, 0, 0, 300, 300]]]", kAttack + kHit},
        {"[101], [[[1, 0, 0, 0, 0, 300, 300]]]", kAttack + kPause},
        {"[110], [[[1, 0, 0, 0, 0, 300, 300], [2, 1, -9, 0, 0, 291, 300, 77]]]", kAttack + kHit},
        {"[101, -1], [[], [[1, 1, -9, 0, 0, 291, 300]]]", kAttack + kHit},
    };
    for (const auto& [actions, seconds] : cases) {
        // The doubled braces come out of the format as single ones.
        const std::string round = fmt::format(R"([{{"u": [[0], [0]], "c": [[0], {}]}}])", actions);
        EXPECT_NEAR(replay(round), seconds, kOneFrame) << actions;
    }
}

TEST_F(Field, AHitShowsItsNumberOnceTheAttackHasEnded) {
    // A hit starts with the target's index. Its third number is shown over the target, the fifth
    // is 1 for one who falls, and the last two are the blood left and the full blood.
    begin(
        R"([{"u": [[0], [0]], "c": [[0], [-1], [[[1, 1, -200, 0, 0, 100, 300], [2, 1, -300, 0, 1, 0, 300]]]]}])");
    wait(kAttack - kOneFrame);
    // One frame before the attack ends nothing has changed yet.
    EXPECT_EQ(enemyBlood(2), 100);
    frame();
    // 100 of 300, as a whole percentage.
    EXPECT_EQ(enemyBlood(2), 33);
    EXPECT_TRUE(isShown(R"(GameOpp "-200")"));
    wait(2);
    EXPECT_FALSE(isShown("BitmapLabel"));
    EXPECT_EQ(findAll("GameOpp #m_SodierBloodBar").size(), 1u) << "the fallen one has lost his bar";
}

TEST_F(Field, BystandersStandInTheShadeUntilTheReplayEnds) {
    const auto isLit = [this](const char* position) {
        return find<Sprite>(fmt::format("{} #m_sodierSprite", position))->color() == kWhite;
    };
    // The player's 1 strikes the enemy's 2, so the enemy's 4 is the bystander.
    begin(R"([{"u": [[0], [0]], "c": [[0], [-1], [[[1, 1, -9, 0, 0, 291, 300]]]]}])");
    wait(kAttack);
    EXPECT_TRUE(isLit("GamePlayer @1"));
    EXPECT_TRUE(isLit("GameOpp @2"));
    EXPECT_FALSE(isLit("GameOpp @4"));
    wait(2);
    EXPECT_TRUE(isLit("GameOpp @4"));
}

TEST_F(Field, ASkillWithoutItsEffectIsOnlyNamed) {
    const auto released = createRef<Counter>(Notification::SkillReleased);
    player->runAtkAnimation({.attacker = {ACTOR_PLAYER, 1}, .skillId = 101, .hasEffect = false});
    // The two waits close in on the half second: two frames before it the name still stands, one
    // frame after it the release has been posted.
    wait(kPause - 2 * kOneFrame);
    EXPECT_TRUE(isShown(showing(text(getUnitByID(&DatModule::skillbase, 101)["name"].asString()))));
    EXPECT_FALSE(isShown("HierarchicalSprite"));
    EXPECT_EQ(released->count, 0);
    wait(3 * kOneFrame);
    EXPECT_EQ(released->count, 1);
}

TEST_F(Field, WhatIsMalformedIsSkippedAndTheRestIsPlayed) {
    // Each of these has one defect, such as an empty list, an index out of range, a list that is
    // too short or a target that does not exist. Where they hit index 2, they would leave position
    // 4 with 1 of 300.
    const char* const rounds[] = {
        "null",
        "{}",
        R"({"u": [[], [0]], "c": [[0], [-1], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[0], []], "c": [[0], [-1], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[4], [0]], "c": [[0], [-1], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[-1], [0]], "c": [[0], [-1], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[3], [0]], "c": [[0], [-1], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[0], [0]], "c": [[0], [-1]]})",
        R"({"u": [[0], [0]], "c": [[0], [], []]})",
        R"({"u": [[0], [0]], "c": [[0], [-1, 101], [[]]]})",
        R"({"u": [[0], [0]], "c": [[0], ["x"], [[[2, 1, -9, 0, 0, 1, 300]]]]})",
        R"({"u": [[0], [0]], "c": [[0], [-1], [[[2, 1, -9], [9, 1, -9, 0, 0, 1, 300], 2]]]})",
        R"({"u": [[0], [0]], "c": [[0], [-1], [[[3, 1, -9, 0, 0, 1, 300]]]]})",
    };
    int hp = 100;
    for (const char* round : rounds) {
        // A sound round follows the malformed one and sets position 2 to a new value, from 99 down
        // to 87. That value proves that the replay got past the defect, and the full bar of
        // position 4 that nothing of it was applied.
        replay(fmt::format(R"([{}, {{"u": [[0], [0]], "c": [[0], [-1], [[[1, 1, -1, 0, 0, {}, 100]]]]}}])",
                           round, --hp));
        EXPECT_EQ(enemyBlood(2), hp) << round;
        EXPECT_EQ(enemyBlood(4), 100) << round;
    }
}

TEST_F(Field, ARecordWithNothingToShowEndsAtOnce) {
    std::string idle = "[";
    // No action here has a target. If each skipped round cost even one frame, the result could not
    // be 0.
    for (int i = 0; i < 20000; ++i) idle += R"({"u": [[0], [-1]], "c": [[0], [-1], [[]]]},)";
    idle.back() = ']';
    for (const std::string& rounds : {std::string("null"), std::string("[]"), idle})
        EXPECT_EQ(replay(rounds), 0);
}

TEST_F(Field, EverySkillHasAnEffectThatClearsAway) {
    for (const JsonValue& skill : getRows(&DatModule::skillbase)) {
        begin(fmt::format(R"([{{"u": [[0], [0]], "c": [[0], [{}], [[[1, 1, -1, 0, 0, 1, 300]]]]}}])",
                          skill["id"].asString()));
        // One frame after the attack the effect must be up, and two seconds later it must be gone.
        wait(kAttack + kOneFrame);
        EXPECT_TRUE(isShown("GameOpp HierarchicalSprite")) << skill["id"].asString();
        wait(2);
        EXPECT_FALSE(isShown("HierarchicalSprite")) << skill["id"].asString();
    }
}

TEST_F(Field, AMissingEffectDoesNotHoldUpTheReplay) {
    allowMissing();
    // Changes the shared table in place, so both effects of every skill now name files that do not
    // exist. The replay still has to take its full 1.55 seconds.
    for (JsonValue& row : DatModule::sharedDatModule().efflab["base"]["base"].makeArray()) {
        row["atk_effect"] = row["atked_effect"] = "effect/lost/lost";
    }
    EXPECT_NEAR(replay(R"([{"u": [[0], [0]], "c": [[0], [101], [[[1, 1, -1, 0, 0, 1, 300]]]]}])"),
                kAttack + kHit, kOneFrame);
}

TEST_F(Field, ADraggedUnitSwapsOrMoves) {
    const std::string first = uidAt(1);
    const std::string second = uidAt(2);
    // The first drag ends on an occupied place and swaps the two. The second takes the unit now at
    // 1 to the empty 6, so 1 is left with "0".
    drag(place(1), place(2));
    frame();
    drag(place(1), place(6));
    frame();
    EXPECT_EQ(uidAt(1), "0");
    EXPECT_EQ(uidAt(2), first);
    EXPECT_EQ(uidAt(6), second);
    EXPECT_EQ(player->getSoldierByPosition(6)->getsoldierID(), second);
    EXPECT_FALSE(isShown("SamuriInfo")) << "a drag is no tap";
}

TEST_F(Field, LockingThePositionsPutsALiftedUnitBack) {
    const JsonValue before = player->getPlayerFormation();
    press(place(1));
    moveTo(place(6));
    // The state changes while the unit is still under the finger. The release that follows must
    // not move it, and the replay needs it back at position 1 to attack.
    player->setPlayerState(PLAYER_STATE_BATTLE);
    release();
    EXPECT_EQ(player->getPlayerFormation(), before);
    EXPECT_GT(replay(R"([{"u": [[0], [0]], "c": [[0], [-1], [[[1, 1, -1, 0, 0, 1, 300]]]]}])"), kAttack);
}

TEST_F(Field, TheArmyIsNotSettledDuringADragOrATeamChange) {
    int units = 0;
    // Notes the size of the army at the moment the callback runs, so units shows whether it has
    // run at all.
    const auto count = [this, &units] { units = static_cast<int>(player->soldiers().size()); };
    press(place(1));
    moveTo(place(6));
    player->whenSettled(count);
    wait(1);
    // The unit is still lifted, so the callback has to wait.
    EXPECT_EQ(units, 0);
    release();
    wait(0.1);
    EXPECT_EQ(units, 5);

    player->changeTeam();
    player->whenSettled(count);
    wait(2);
    // The 5 from before would still stand here if the callback had not run after the change.
    EXPECT_EQ(units, 3);
}

TEST_F(Field, ATapShowsAndHidesThePanelsOfBothArmiesButNotOnTheMarch) {
    tap("GameOpp GameSoldier");
    // One panel for each of the player's five units and the enemy's two. A tap on either army
    // switches both.
    EXPECT_EQ(findAll("SamuriInfo").size(), 7u);
    EXPECT_EQ(textOf("GameOpp #m_sevo"), text("status_evo") + ":——");
    tap("GamePlayer GameSoldier");
    EXPECT_FALSE(isShown("SamuriInfo"));
    player->setPlayerState(PLAYER_STATE_MARCH);
    tap(place(1)->boundsInWorld().center());
    EXPECT_FALSE(isShown("GamePlayer SamuriInfo"));
}

TEST(BattleRules, TheBloodBarNeitherOverflowsNorDividesByZero) {
    // A hundred times the first number does not fit into an int, and the result must still be 50.
    EXPECT_EQ(bloodPercentage(INT_MAX / 2 + 1, INT_MAX), 50);
    // A full blood of 0 gives an empty bar; below, results are held between 0 and 100.
    EXPECT_EQ(bloodPercentage(5, 0), 0);
    EXPECT_EQ(bloodPercentage(-5, 10), 0);
    EXPECT_EQ(bloodPercentage(50, 10), 100);
}

TEST(BattleRules, ATeamChangePassesOverMissingAndEmptyTeams) {
    const JsonValue teams = json(R"({"1": {"1": "a"}, "3": {"1": "0"}, "4": {"2": "b"}, "10": {"2": "c"}})");
    // 2 is missing and 3 holds only "0", so both are passed over.
    EXPECT_EQ(getNextFormationId(teams, "1"), "4");
    // The ids compare as numbers; as strings, "10" would come before "4". After the last team the
    // search starts over at the first.
    EXPECT_EQ(getNextFormationId(teams, "4"), "10");
    EXPECT_EQ(getNextFormationId(teams, "10"), "1");
}

}  // namespace
}  // namespace tarvo
