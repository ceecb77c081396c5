/*
 * Feeds scripts to the built tarvo-drive program and reads one JSON answer per command from its
 * output. The fixture's home lasts for one test, and run adds to the collected answers without
 * clearing them.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/JsonValue.h"
#include "base/Text.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

class DriverProgram : public testing::Test {
protected:
    // Returns the exit status.
    int run(const std::string& script) {
        const ProgramResult result =
            runProgram({buildPath("bin/tarvo-drive"), "--home", home.path()}, script);
        for (const std::string& line : splitText(trimmed(result.out), "\n")) {
            // A line that is not JSON is kept as a plain string, so it still counts as an answer
            // and shows up in the checks.
            answers.push_back(JsonValue::parse(line).value_or(line));
        }
        return result.status;
    }

    const TempFolder home;
    JsonArray answers;
};

TEST_F(DriverProgram, AnswersEachCommandWithOneLine) {
    writeFileAtomically(home / "a file.json", R"({"a": [1]})");
    // The blank line gets no answer, so these ten lines give nine, and the json command's is at
    // index 1.
    EXPECT_EQ(run("wait 1\n\njson " + home / "a file.json" + "\nshot " + home / "shot.png" +
                  "\nbackground\nforeground\ntap 1 1\ndrag 1 1 -> 5 5\ntree\nstats\n"),
              0);
    ASSERT_EQ(answers.size(), 9U);
    EXPECT_EQ(answers[1].toCompact(), R"({"ok":true,"value":{"a":[1]}})");
    EXPECT_TRUE(fileExists(home / "shot.png"));
    EXPECT_GT(answers[8]["objects"].asInt(), 0);
}

TEST_F(DriverProgram, GoesOnAfterAFailedCommandAndExitsWithOne) {
    // Only the last of the nine commands is valid. Its answer shows that the program went on, yet
    // the status is still 1.
    EXPECT_EQ(
        run("dance\nwait soon\nwait -1\ntap #nothing\ndrag 1 1\nopen 150\ntype x\njson nowhere\nwait 0\n"),
        1);
    ASSERT_EQ(answers.size(), 9U);
    EXPECT_TRUE(answers.back()["ok"].asBool());
    answers.pop_back();
    for (const JsonValue& answer : answers) {
        EXPECT_EQ(answer["ok"], JsonValue(false));
        EXPECT_NE(answer["error"].asString(), "");
    }
}

}  // namespace
}  // namespace tarvo
