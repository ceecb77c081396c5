/*
 * Checks the lookup of table rows and texts, the loading of table files, and the small helpers for
 * templates, countdowns, splitting and server time. The tests share the data module of the
 * fixture, and the file tests write into a temporary folder. Broken or absent input is meant to
 * leave the previous value or a plain fallback in place, so many cases start from a known value
 * and check that it survived.
 */
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/resources/FileFinder.h"
#include "tests/Classes/DataFixture.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

using Tables = DataFixture;

// Ids are matched as strings. The row with the numeric id 3 is therefore filed under the empty
// key, and asking for 3 finds nothing and gives the first row. Of two rows with the same id the
// later one wins.
TEST_F(Tables, RowsAreFoundByKeyAndAnUnknownIdGivesTheFirst) {
    const StaticTable rows = table(R"([{"id":"1","v":"first"}, {"ID":"2","v":"by ID"}, {"id":3,"v":"numeric"},
                                       {"id":"4","v":"earlier"}, {"id":"4","v":"later"}])");
    EXPECT_EQ(getUnitByID(rows, 2)["v"], "by ID");
    EXPECT_EQ(getUnitByID(rows, "")["v"], "numeric");
    EXPECT_EQ(getUnitByID(rows, "4")["v"], "later");
    EXPECT_EQ(getUnitByID(rows, 3)["v"], "first");

    EXPECT_TRUE(getUnitByID(&DatModule::shop, 1).isNull());
    EXPECT_TRUE(data().shop.isNull());
}

TEST_F(Tables, AReloadKeepsATableWhoseFileIsBrokenOrGone) {
    const TempFolder home;
    // With the writable path moved to the temporary folder, the files installed below are the ones
    // that loadGlobalData finds.
    FileFinder::shared().setWritablePath(home.path());
    const auto install = [](const std::string& name, std::string_view text) {
        ASSERT_TRUE(writeFileAtomically(getUpgradablePathFromRelativePath("json/" + name + ".json"), text));
    };
    data().vip = table(R"([{"id":"100"}])");
    install("shop", R"({"base":{"base":[{"id":"1"},{"id":"7","price":"30"}]}})");
    data().loadGlobalData();
    // The text breaks off in the middle of a row. Row 7 from the first load must survive it, and
    // so must vip, for which no file was installed.
    install("shop", R"({"base":{"base":[{"id":"1"},{"id)");
    data().loadGlobalData();

    EXPECT_EQ(getUnitByID(&DatModule::shop, 7)["price"], "30");
    EXPECT_EQ(getRows(&DatModule::vip).size(), 1U);
    EXPECT_TRUE(FileFinder::shared().missing().empty());
}

// The s suffix keeps the bytes after a NUL in the string. The case with "\0" and "123" is written
// as two literals because an octal escape takes up to three digits, and joined they would read as
// \012 followed by 3.
TEST_F(Tables, AFileIsReadUpToItsFirstNulAndOnlyWhiteSpaceMayFollowItsValueThere) {
    using namespace std::string_literals;
    const TempFolder folder;
    const std::pair<std::string, JsonValue> cases[] = {
        {"123", 123},
        {" {\"a\":1}\r\n\t ", JsonObject{{"a", 1}}},
        {"123\0"s, 123},
        {"123\0garbage"s, 123},
        {"{\"a\":1}\0\0"s, JsonObject{{"a", 1}}},
        {"[1] \n\0\xff{"s, JsonArray{1}},
        {"\"a\0b\""s, "as before"},
        {"123 x", "as before"},
        {"123 x\0"s, "as before"},
        {"[1]]", "as before"},
        {"", "as before"},
        {"\0"s, "as before"},
        {"\0" "123"s, "as before"},
        {" \n\0"s, "as before"},
    };
    for (const auto& [text, read] : cases) {
        ASSERT_TRUE(writeFileAtomically(folder / "table.json", text));
        // This marker shows whether the output was touched: a failed read must return false and
        // leave it alone.
        JsonValue out = "as before";
        EXPECT_EQ(DatModule::loadJsonFile(folder / "table.json", out), read != "as before") << text;
        EXPECT_EQ(out, read) << text;
    }
    JsonValue out = "as before";
    EXPECT_FALSE(DatModule::loadJsonFile(folder / "none.json", out));
    EXPECT_EQ(out, "as before");
}

TEST_F(Tables, DownloadedTextsWinOverBuiltInOnesAndTheKeyIsTheLastResort) {
    data().localstring = table(R"([{"string_id":"both","string_en":"built in"},
                                   {"string_id":"local","string_en":"only here"}])",
                               "string_id");
    EXPECT_EQ(getString("both"), "built in");
    addString("both", "downloaded");
    EXPECT_EQ(getString("both"), "downloaded");
    EXPECT_EQ(getString("local"), "only here");
    EXPECT_EQ(getString("Cao Cao"), "Cao Cao");
    EXPECT_EQ(getString(""), "");

    // The built-in row is still found but has no string_jp, so the answer is empty. The key is
    // returned when there is no row at all.
    data().setPostfix("_jp");
    EXPECT_EQ(getString("both"), "");
}

// Case matters: "zh-tw" gives _tc, but "zh-TW" is not recognised and falls to _en.
TEST_F(Tables, TheLanguageFollowsTheExactLocaleUnlessTheDeviceIsJapanese) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hans", "_sc"}, {"zh-CN", "_sc"}, {"zh-SG", "_sc"}, {"zh-Hant", "_tc"},
        {"zh-tw", "_tc"},   {"zh-hk", "_tc"}, {"zh-TW", "_en"}, {"fr", "_en"},
    };
    for (const auto& [locale, postfix] : cases) {
        java->locale = locale;
        EXPECT_EQ(createRef<DatModule>()->getPostfix(), postfix) << locale;
    }
    java->locale = "zh-CN";
    Platform::shared().language = DeviceLanguage::Japanese;
    EXPECT_EQ(data().getPostfix(), "_jp");
}

// An inserted "%s" is not expanded again, and a placeholder without an argument becomes empty.
// Forms other than plain %s, %d and %%, such as %n or one with a width, stay as written.
TEST_F(Tables, ATemplateIsFilledFromItsArgumentsOnly) {
    EXPECT_EQ(getString("%s has %d%%", {"Lü Bu", 40}), "Lü Bu has 40%");
    EXPECT_EQ(getString("%s|%s|%d", {"%s"}), "%s||");
    EXPECT_EQ(getString("%n %99999s 100%", {1}), "%n %99999s 100%");
}

// Fractions are cut off, hours may pass 99, and negative times count as zero in the clock forms.
// The minute form drops whole hours: 3725 seconds are 1:02:05 and give "02:05".
TEST_F(Tables, CountdownTexts) {
    EXPECT_EQ(getTimeString(59.9), "00:00:59");
    EXPECT_EQ(getTimeString(360'061), "100:01:01");
    EXPECT_EQ(getTimeString(-1), "00:00:00");
    EXPECT_EQ(getTimeStringMinute(3725), "02:05");
    EXPECT_EQ(getTimeStringMinute(-1), "00:00");

    addString("system_day", "d");
    addString("system_hour", "h");
    addString("system_minute", "m");
    EXPECT_EQ(getTimeStringDHMS(0), "1m");
    // The day form uses the size of a negative time. It also skips parts that are zero, so 86520 =
    // 86400 + 120 gives "1d2m", and it shows at least one minute.
    EXPECT_EQ(getTimeStringDHMS(-3600), "1h");
    EXPECT_EQ(getTimeStringDHMS(90'061), "1d1h1m");
    EXPECT_EQ(getTimeStringDHMS(86'520), "1d2m");
}

TEST_F(Tables, SplittingKeepsEmptyPiecesAndAnEmptyDelimiterKeepsTheWhole) {
    using Pieces = std::vector<std::string>;
    const std::tuple<const char*, const char*, Pieces> cases[] = {
        {"1,2,4", ",", {"1", "2", "4"}}, {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a", ""}},          {"", ",", {""}},
        {"a::b", "::", {"a", "b"}},      {"a,b", "", {"a,b"}},
    };
    for (const auto& [text, delimiter, pieces] : cases) EXPECT_EQ(split(text, delimiter), pieces) << text;
}

TEST_F(Tables, ServerTimeAllowsForADeviceClockThatIsOff) {
    Clock::useStepped(5000);
    // The device clock is 4000 ahead, so the server's time is 5000 - 4000 = 1000. From there 900
    // lies 100 in the past and 1060 lies 60 ahead, hence -60.
    data().serverLoginData["time_diff"] = 4000;
    EXPECT_EQ(getTimeDiffBetweenNowAndServerTime(900), 100);
    EXPECT_EQ(getTimeDiffBetweenNowAndServerTime(1060), -60);
    // The clock is shared by the whole process, so it is set back for the tests that follow.
    Clock::useReal();
}

}  // namespace
}  // namespace tarvo
