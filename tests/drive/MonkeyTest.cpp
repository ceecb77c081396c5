#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/Utilites/DatModule.h"
#include "base/Text.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/Programs.h"
#include "tools/drive/Monkey.h"

namespace tarvo {
namespace {

using drive::Monkey;
using testing::HasSubstr;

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
    EXPECT_THAT(result.err, HasSubstr(fmt::format("--seed {}", run.seed)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeeds,
                         testing::Values(MonkeyRun{1, true, false}, MonkeyRun{2, false, false},
                                         MonkeyRun{3, true, true}, MonkeyRun{4, false, true}),
                         [](const testing::TestParamInfo<MonkeyRun>& info) {
                             const MonkeyRun& run = info.param;
                             return fmt::format("Seed{}{}{}", run.seed, run.veteran ? "Veteran" : "NewPlayer",
                                                run.faults ? "OnAFaultyNetwork" : "");
                         });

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
    EXPECT_THAT(failureOf(monkey, 400), HasSubstr("a dead end, at gesture 200 of --seed 1"));
}

TEST_F(MonkeyWatch, AClientThatDriftedFromTheServerIsOutOfStep) {
    DatModule::sharedDatModule().userData["user"]["gold"] = 1;
    Monkey monkey(*this, Monkey::Network::Sound);
    EXPECT_THAT(failureOf(monkey, 25), HasSubstr("out of step"));
}

}  // namespace
}  // namespace tarvo
