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

// The smallest code point that a sequence of that many bytes may carry, so that each has one spelling.
constexpr char32_t kShortestOf[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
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

std::optional<std::u32string> utf8CodePoints(std::string_view text) {
    constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    constexpr unsigned kContinuationBits = 0x3F;
    std::u32string codePoints;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text.front()));
        if (length == 0 || length > text.size()) return std::nullopt;
        char32_t codePoint = static_cast<unsigned char>(text.front()) & kLeadBits[length];
        for (std::size_t i = 1; i < length; ++i) {
            if (!continuesCharacter(text[i])) return std::nullopt;
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & kContinuationBits);
        }
        if (codePoint < kShortestOf[length] || codePoint > kLastCodePoint ||
            (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate)) {
            return std::nullopt;
        }
        codePoints += codePoint;
        text.remove_prefix(length);
    }
    return codePoints;
}

}  // namespace tarvo
