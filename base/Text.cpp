#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace tarvo {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string_view numberStart(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

}  // namespace

int leadingInt(std::string_view text) {
    text = numberStart(text);
    int number = 0;
    if (std::from_chars(text.begin(), text.end(), number).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return number;
}

double leadingDouble(std::string_view text) {
    text = numberStart(text);
    double number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return std::isfinite(number) ? number : 0;
}

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!delimiter.empty()) {
        const std::size_t end = text.find(delimiter);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view utf8First(std::string_view text) {
    constexpr std::size_t kLongestCharacter = 4;
    text = text.substr(0, kLongestCharacter);
    std::size_t length = 1;
    while (length < text.size() && continuesCharacter(text[length])) ++length;
    return text.substr(0, length);
}

std::size_t utf8Length(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), continuesCharacter);
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

}  // namespace tarvo
