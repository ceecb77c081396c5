/*
 * Tests the random player that drives the game, and the watch that tells when it is stuck. Two
 * suites run the built program as a child with a script and judge it by exit status and output.
 * The rest play in this process: they bring the game to a known state, in most cases spoil
 * something on purpose, and compare the reason that comes back with the expected text. Some of
 * those texts hold the gesture count, so they change with the monkey's limits. Tutorial steps are
 * also judged directly, through whyTheStepCannotBeDone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/Constants/LayerId.h"
#include "Classes/Constants/TutorialKey.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/Samuri/SamuriList.h"
#include "Classes/Scenes/store/UILotteryCard.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/widgets/ControlButton.h"
#include "tests/scenarios/tutorial/Pupil.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/Programs.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/TutorialWatch.h"

namespace tarvo {
namespace {

using drive::Monkey;
using drive::whyTheStepCannotBeDone;
using testing::HasSubstr;

// One row of the seeded suite: veteran starts from the stored veteran player instead of a new one,
// and faults appends that word to the monkey command.
struct MonkeyRun {
    int seed;
    bool veteran;
    bool faults;
};

// A few seeds of the long run, as the program that a crash or a sanitizer report would end.
class MonkeySeeds : public testing::TestWithParam<MonkeyRun> {};

TEST_P(MonkeySeeds, PlayWithoutAFault) {
    const MonkeyRun run = GetParam();
    const TempFolder home;
    std::vector<std::string> arguments{buildPath("bin/tarvo-drive"), "--home", home.path(), "--seed",
                                       std::to_string(run.seed)};
    if (run.veteran) {
        arguments.insert(arguments.end(), {"--player", sourcePath("tests/players/veteran.json")});
    }
    const ProgramResult result =
        runProgram(arguments, fmt::format("enter\nmonkey 1000{}\n", run.faults ? " faults" : ""));
    EXPECT_EQ(result.status, 0) << result.out << result.err.substr(result.err.size() - 3000);
    // The seed has to be in the error output, so that a failed run can be repeated.
    EXPECT_THAT(result.err, HasSubstr(fmt::format("--seed {}", run.seed)));
}

// Both kinds of player meet both kinds of network once, each under a seed of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeeds,
                         testing::Values(MonkeyRun{1, true, false}, MonkeyRun{2, false, false},
                                         MonkeyRun{3, true, true}, MonkeyRun{4, false, true}),
                         [](const testing::TestParamInfo<MonkeyRun>& info) {
                             // The framework wants unique names of letters and digits; seed 3
                             // gives Seed3VeteranOnAFaultyNetwork.
                             const MonkeyRun& run = info.param;
                             return fmt::format("Seed{}{}{}", run.seed, run.veteran ? "Veteran" : "NewPlayer",
                                                run.faults ? "OnAFaultyNetwork" : "");
                         });

// New players short of what the tutorial's two draws take, on seeds at which the monkey meets the refusal,
// which leads home with the draws left for later.
struct ShortStart {
    const char* name;
    const char* user;  // merged into the stored new player's
    int seed;
    bool faults;
};

void PrintTo(const ShortStart& start, std::ostream* out) {
    *out << start.user << " at --seed " << start.seed << (start.faults ? " with faults" : "");
}

class MonkeyShortOfTheDraws : public testing::TestWithParam<ShortStart> {};

TEST_P(MonkeyShortOfTheDraws, GoesOnPastARefusedDraw) {
    const ShortStart& start = GetParam();
    const TempFolder home;
    JsonValue player = *JsonValue::parse(*readFile(sourcePath("content/common/files/newPlayer.json")));
    const JsonValue user = *JsonValue::parse(start.user);
    // Key by key, so that the fields that the row does not name keep the new player's values.
    for (const auto& [key, value] : user.asObject()) player["user"][key] = value;
    ASSERT_TRUE(writeFileAtomically(home / "player.json", player.toCompact()));

    // After 3300 gestures the script reads the second draw's tutorial entry; the value 1 in its
    // answer is what the last check looks for.
    const ProgramResult result =
        runProgram({buildPath("bin/tarvo-drive"), "--home", home.path(), "--player", home / "player.json",
                    "--seed", std::to_string(start.seed)},
                   fmt::format("enter\nmonkey 3300{}\ndata tutorial.{}\n", start.faults ? " faults" : "",
                               TutorialKey::SecondDraw));
    EXPECT_EQ(result.status, 0) << result.out << result.err.substr(result.err.size() - 3000);
    EXPECT_THAT(result.out, HasSubstr(R"({"ok":true,"value":1})")) << "the draws are not behind";
}

// The rows run short in three ways: no friendship points, points for one draw of 100, and a roster
// limit of two. The seeds fit the monkey's present choices. Once those change, new ones have to be
// found, as the checks do not tell whether a refusal was met.
INSTANTIATE_TEST_SUITE_P(Starts, MonkeyShortOfTheDraws,
                         testing::Values(ShortStart{"NoFriendshipPoints", R"({"fp": 0})", 25, false},
                                         ShortStart{"NoFriendshipPoints", R"({"fp": 0})", 19, true},
                                         // At the merge that follows, the material's card is dragged from the
                                         // list though no control lies under it.
                                         ShortStart{"NoFriendshipPoints", R"({"fp": 0})", 3017, false},
                                         ShortStart{"FriendshipPointsForOneDraw", R"({"fp": 100})", 11,
                                                    false},
                                         ShortStart{"FriendshipPointsForOneDraw", R"({"fp": 100})", 12, true},
                                         ShortStart{"RoomForTwoGenerals", R"({"samurai_max": 2})", 12, false},
                                         ShortStart{"RoomForTwoGenerals", R"({"samurai_max": 2})", 19, true}),
                         [](const testing::TestParamInfo<ShortStart>& info) {
                             const ShortStart& start = info.param;
                             return fmt::format("{}Seed{}{}", start.name, start.seed,
                                                start.faults ? "OnAFaultyNetwork" : "");
                         });

// Gives the reason of the DriveError that stopped the play, or an empty string when all gestures
// were played. Other exceptions pass through and fail the test.
std::string failureOf(Monkey& monkey, int gestures) {
    try {
        monkey.play(gestures);
    } catch (const drive::DriveError& error) {
        return error.reason();
    }
    return {};
}

class MonkeyWatch : public Veteran {};

TEST_F(MonkeyWatch, AScreenThatNothingChangesIsADeadEndNamedBySeed) {
    launchBare();
    Monkey monkey(*this, Monkey::Network::Sound);
    // The limit of 400 lies well above the 200 at which the watch gives up, so the play is ended
    // by the watch and not by running out of gestures.
    EXPECT_THAT(failureOf(monkey, 400), HasSubstr("a dead end, at gesture 200 of --seed 1"));
}

TEST_F(MonkeyWatch, AClientThatDriftedFromTheServerIsOutOfStep) {
    // Changes the client's copy only; the server still holds the old gold.
    DatModule::sharedDatModule().userData["user"]["gold"] = 1;
    Monkey monkey(*this, Monkey::Network::Sound);
    EXPECT_THAT(failureOf(monkey, 25), HasSubstr("out of step"));
}

TEST_F(MonkeyWatch, AScreenWithNoWayBackToTheHubIsNamedBySeed) {
    open(LAYER_ID_SAMURI_FORMATION);
    find<MainBottom>("MainBottom")->setVisible(false);
    Monkey monkey(*this, Monkey::Network::Sound);
    const std::string failure = failureOf(monkey, 700);
    // The check is split around the screen's number, so it holds for whichever menu screen the
    // monkey has wandered to.
    EXPECT_THAT(failure, HasSubstr("no way back to the hub from menu screen "));
    EXPECT_THAT(failure, HasSubstr(" of scene 0, at gesture 600 of --seed 1"));
}

// Prepares tutorial states for the watch to judge. The helpers are public because the plain
// functions in the table of hopeless steps call them from outside the class.
class MonkeyAtTheTutorial : public Pupil {
public:
    // What an unlocked team does to the last free general: places him without moving the tutorial on.
    void placeEveryFreeGeneral() {
        for (const Ref<Samuri>& general : find<SamuriList>("UISamuriFormation SamuriList")->generals()) {
            general->setState(SAMURI_STATE_FORMATION);
        }
    }

    // Short of the first offer's 100 friendship points, and of gold for any other.
    static void impoverish(JsonValue& player) {
        player["user"]["fp"] = 99;
        player["user"]["gold"] = 0;
    }

    // The game's live data by reference: a write here takes effect without the server knowing.
    static JsonValue& client() { return DatModule::sharedDatModule().userData; }

    // As the merge screen lets a player do once the tutorial's merge is done.
    void putTheMergeTargetBack() {
        // The entry is raised for the length of the drag alone. Back at 0, the tutorial still
        // stands at its merge, now with an empty target slot.
        client()["tutorial"][TutorialKey::Merge] = 1;
        drag("#m_samuriTargetPane SamuriCard", "#m_DropListContainer");
        client()["tutorial"][TutorialKey::Merge] = 0;
    }
};

TEST_F(MonkeyAtTheTutorial, TheStepsAsTheyComeCanAllBeDone) {
    for (const int step : {TutorialStep::RecruitButton, TutorialStep::FirstDraw, TutorialStep::SecondDraw,
                           TutorialStep::MergeDrag, TutorialStep::FormationDrag,
                           TutorialStep::HomeFromFormation, TutorialStep::StageButton}) {
        followTo(step);
        // An empty text means that the step can be done, any other text says why not, and no value
        // at all means that there is no step to judge just now.
        EXPECT_EQ(whyTheStepCannotBeDone(), "") << "at step " << step;
    }
    tap(spotlight().center());
    EXPECT_EQ(whyTheStepCannotBeDone(), std::nullopt) << "while the guide hides";
}

// A way to make one tutorial step impossible: the step to reach, the change that spoils it and a
// part of the reason expected.
struct Hopeless {
    const char* name;
    int step;
    // A plain function pointer, so the lambdas in the table cannot capture and get the test as an
    // argument.
    void (*spoil)(MonkeyAtTheTutorial&);
    const char* why;
};

void PrintTo(const Hopeless& row, std::ostream* out) {
    *out << row.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring a second testing::Test
// beside the one that the fixture already has.
class MonkeyAtAHopelessStep : public MonkeyAtTheTutorial, public testing::WithParamInterface<Hopeless> {};

TEST_P(MonkeyAtAHopelessStep, IsToldWhy) {
    const Hopeless& row = GetParam();
    followTo(row.step);
    row.spoil(*this);
    // A missing value turns into an empty text here, which contains no reason and so fails the
    // check.
    EXPECT_THAT(whyTheStepCannotBeDone().value_or(""), HasSubstr(row.why));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MonkeyAtAHopelessStep,
    testing::Values(
        Hopeless{"AButtonSwitchedOff", TutorialStep::RecruitButton,
                 [](MonkeyAtTheTutorial& test) {
                     auto* bar = test.find<MainBottom>("MainBottom");
                     bar->getBtnMenuByTag(LAYER_ID_SHOP_LOTTERY_CARD)->setEnabled(false);
                 },
                 "step 4 (kTutorialStepForceActionSelectShop): no control in its spotlight takes a touch"},
        Hopeless{"ADrawScreenWithoutOffers", TutorialStep::FirstDraw,
                 [](MonkeyAtTheTutorial& test) {
                     test.find<UILotteryCard>("UILotteryCard")->m_LotteryPane->clear();
                 },
                 "step 6 (kTutorialStepForceActionLotteryCard): the draw screen shows no offer"},
        Hopeless{"AMergeWithNothingToGiveUp", TutorialStep::MergeDrag,
                 [](MonkeyAtTheTutorial&) {
                     JsonValue& player = MonkeyAtTheTutorial::client();
                     const std::string leader = player["user"]["embattle_icon"].asString();
                     // The ids are gathered first, so that the roster is not written to while it
                     // is being walked.
                     std::vector<std::string> uids;
                     for (const auto& [uid, general] : player["samurai"].asObject()) uids.push_back(uid);
                     for (const std::string& uid : uids) {
                         // Every general but the leader is locked. He stays unlocked, so that
                         // being the leader is what rules him out.
                         player["samurai"][uid]["islock"] = uid == leader ? 0 : 1;
                     }
                     // Out of his team, the leader is still no material.
                     player["samurai"][leader]["status"] = static_cast<int>(SAMURI_STATE_FREE);
                 },
                 "no general but the leader may be given up"},
        Hopeless{"AMergeWithNoTarget", TutorialStep::MergeDrag,
                 [](MonkeyAtTheTutorial& test) { test.putTheMergeTargetBack(); },
                 "step 12 (kTutorialStepForceActionSelectSamuriSynDrag): the target slot is empty"},
        Hopeless{"AFormationWithNobodyFree", TutorialStep::FormationDrag,
                 [](MonkeyAtTheTutorial& test) { test.placeEveryFreeGeneral(); },
                 "no free general that an unlocked team would take"}),
    [](const testing::TestParamInfo<Hopeless>& info) { return std::string(info.param.name); });

// The server refuses either, and the refusal leads home.
TEST_F(MonkeyAtTheTutorial, ADrawBeyondThePurseOrIntoAFullRosterIsStillTheWayOn) {
    for (const int step : {TutorialStep::FirstDraw, TutorialStep::SecondDraw}) {
        followTo(step);
        // A copy, put back after each change so that the second check and the walk to the next
        // step start from the true purse.
        const JsonValue before = client()["user"];
        impoverish(client());
        EXPECT_EQ(whyTheStepCannotBeDone(), "") << "beyond the purse at step " << step;
        client()["user"] = before;
        client()["user"]["samurai_max"] = static_cast<int>(client()["samurai"].size());
        EXPECT_EQ(whyTheStepCannotBeDone(), "") << "into a full roster at step " << step;
        client()["user"] = before;
    }
}

TEST_F(MonkeyAtTheTutorial, ADragStepWithNoGeneralToPlaceIsADeadEndNamedBySeed) {
    followTo(TutorialStep::FormationDrag);
    placeEveryFreeGeneral();
    Monkey monkey(*this, Monkey::Network::Sound);
    const std::string failure = failureOf(monkey, 200);
    EXPECT_THAT(failure, HasSubstr("a tutorial step that cannot be done, step 16 "
                                   "(kTutorialStepForceActionDragSamuriToFormation)"));
    // Found at gesture 50, before the 200 that an unchanging screen takes, so a hopeless step is
    // named sooner than a mere standstill.
    EXPECT_THAT(failure, HasSubstr("at gesture 50 of --seed 1"));
}

// The game leaves a draw that cannot be paid for later, so the watch, which keeps its count while the guide
// hides after the refusal, has no dead end to find there.
TEST_F(MonkeyAtTheTutorial, ADrawThatCannotBePaidIsLeftForLaterAndNoDeadEnd) {
    followTo(TutorialStep::FirstDraw);
    // Server and client are made poor alike; with only one of them changed, the monkey would stop
    // with "out of step" instead.
    server().editPlayer(uid(), impoverish);
    impoverish(client());
    Monkey monkey(*this, Monkey::Network::Sound);
    EXPECT_EQ(failureOf(monkey, 3000), "");
    EXPECT_EQ(client()["tutorial"][TutorialKey::SelectShop], 1);
}

}  // namespace
}  // namespace tarvo
