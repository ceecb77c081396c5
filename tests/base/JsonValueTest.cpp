#include "base/JsonValue.h"

#include <gtest/gtest.h>

#include "tests/support/system/Trees.h"

namespace tarvo {
namespace {

TEST(JsonValue, WritesWhatItReadInItsOneForm) {
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"b": [1, true, null], "a": "x"} )", R"({"a":"x","b":[1,true,null]})"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        // A key's last value replaces the ones before it whole, of whatever kind they were.
        {R"({"b":{"x":1},"a":[1,2],"c":3,"d":{},"b":{"y":2},"a":[3],"c":{"z":[]},"d":null})",
         R"({"a":[3],"b":{"y":2},"c":{"z":[]},"d":null})"},
        {R"("q\"\\\n\u0001\u5173")", R"("q\"\\\n\u0001关")"},
        {"[2.0,-0.25]", "[2.0,-0.25]"},
        {"[2147483647,-2147483648,2147483648]", "[2147483647,-2147483648,2147483648.0]"},
        {" \t\r\n123 \t\r\n", "123"},
    };
    for (const auto& [text, written] : cases) {
        const JsonValue value = JsonValue::parse(text).value_or("unreadable");
        EXPECT_EQ(value.toCompact(), written);
        EXPECT_EQ(JsonValue::parse(value.toIndented()), value);
    }
}

TEST(JsonValue, AWholeNumberOfAnyLengthBecomesADoubleAndSurvivesWriting) {
    const auto value = JsonValue::parse(R"(["100000000000000000000000",100000000000000000000000])");
    EXPECT_EQ(value, JsonValue(JsonArray{"100000000000000000000000", 1e23}));
    EXPECT_EQ(JsonValue::parse(value->toCompact()), value);
}

TEST(JsonValue, RefusesMalformedTextsWithAReason) {
    using namespace std::string_literals;
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::vector<std::string> texts = {
        "", "{", "[1,]", "{'a':1}", "01", "1 2", "nul", "\"\xff\"", "1e999", tooDeep,
        // Only white space may follow the value, and a NUL byte is none.
        "123\0"s, "{}\0"s, "1\0002"s, "\"a\"\0 "s, "1 x", "[1]]", "1,", "true\f", "1\xc2\xa0", "\"a\0b\""s};
    for (const std::string& text : texts) {
        std::string reason;
        EXPECT_FALSE(JsonValue::parse(text, &reason)) << text.substr(0, 20);
        EXPECT_NE(reason, "");
    }
}

// A text is counted before it is parsed: to the value, so that a budget is neither dodged nor refuses the
// text that fills it.
TEST(JsonValue, ATextWithinItsBudgetOfValuesIsReadAndOnePastItIsRefused) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"7", 1},
        {" [ ] ", 1},
        {R"({"a": [1]})", 3},
        {R"([[],{},"",0,true,null,-1.5e3])", 8},
        {R"({"a":{"b":{"c":1}},"d":[{"e":2},3]})", 8},
        // Punctuation inside texts and keys, and escaped quotes, are no values.
        {R"({"a\",:[{": "]},\"{", "b": "\\"})", 3},
        {R"([{"k":"v","l":["w",{"m":[]}]},"x"])", 8},
    };
    for (const auto& [text, values] : cases) {
        const auto read = JsonValue::parse(text, JsonValue::Budget{values});
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(valuesIn(*read), values) << text;
        std::string reason;
        EXPECT_FALSE(JsonValue::parse(text, JsonValue::Budget{values - 1}, &reason)) << text;
        EXPECT_EQ(reason, "more than " + std::to_string(values - 1) + " values");
    }

    // A mebibyte of zeros stops at the bound's first value past it, long before it could become a tree.
    std::string zeros = "[0";
    while (zeros.size() < (std::size_t{1} << 20)) zeros += ",0";
    std::string reason;
    EXPECT_FALSE(JsonValue::parse(zeros + "]", JsonValue::Budget{64}, &reason));
    EXPECT_EQ(reason, "more than 64 values");
    EXPECT_FALSE(JsonValue::parse(std::string(100'000, '['), JsonValue::Budget{1'000'000}, &reason));
    EXPECT_NE(reason, "");
}

TEST(JsonValue, ReadingNeverInsertsAndWritingDoes) {
    JsonValue value = JsonObject{{"level", "12 stars"}};
    EXPECT_TRUE(std::as_const(value)["user"]["name"][3].isNull());
    EXPECT_EQ(value.get("level").asInt(), 0);
    EXPECT_EQ(value.get("level").parseInt(), 12);
    EXPECT_EQ(value.size(), 1u);

    value["user"]["teams"][1] = 7;
    value = value["user"];
    EXPECT_EQ(value.toCompact(), R"({"teams":[null,7]})");
}

}  // namespace
}  // namespace tarvo
