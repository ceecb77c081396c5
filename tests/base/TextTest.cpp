/*
 * Checks that UTF-8 is decoded to code points, and that a malformed sequence yields no value at
 * all.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(Text, ReadsCodePointsOfWellFormedUtf8Only) {
    // The third row holds the last code point of each length, from one byte to four. The bytes f4
    // 90 80 80 would give 0x110000, one past the end of Unicode.
    const std::pair<std::string_view, std::optional<std::u32string>> cases[] = {
        {"", U""},
        {"a\u00e9\u66f9\U0001F004", U"a\u00e9\u66f9\U0001F004"},
        {"\x7f\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf", U"\x7f\u07ff\uffff\U0010FFFF"},
        {"\xc3", std::nullopt},          // cut
        {"\xe6\x9b", std::nullopt},      // cut
        {"\xa9", std::nullopt},          // stray continuation
        {"\xc3\x28", std::nullopt},      // no continuation
        {"\xc0\xaf", std::nullopt},      // overlong
        {"\xe0\x80\xaf", std::nullopt},  // overlong
        {"\xed\xa0\x80", std::nullopt},  // surrogate
        {"\xf4\x90\x80\x80", std::nullopt},
        {"\xff", std::nullopt},
    };
    for (const auto& [text, codePoints] : cases) {
        EXPECT_EQ(utf8CodePoints(text), codePoints) << testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace tarvo
