// Small helpers for numbers in texts, lists in texts and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The number that the text starts with, after any blanks; 0 when there is none. Too large a one is clamped.
int leadingInt(std::string_view text);
double leadingDouble(std::string_view text);

// Keeps empty pieces. An empty delimiter gives the whole text.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);
std::string_view trimmed(std::string_view text);

// The first character's bytes; a cut character ends with the text.
std::string_view utf8First(std::string_view text);
std::size_t utf8Length(std::string_view text);
// The longest start of the text that has at most that many bytes and ends between characters.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);
// The code points; nothing when the text is not well-formed UTF-8 (a cut, stray or overlong sequence, a
// surrogate, or a code point past U+10FFFF).
std::optional<std::u32string> utf8CodePoints(std::string_view text);

}  // namespace tarvo
