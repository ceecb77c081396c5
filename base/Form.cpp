#include "base/Form.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "base/Text.h"

namespace tarvo {
namespace {

constexpr std::size_t kEscapeSize = 3;

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeSize || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeSize;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isLetterOrDigit(c)) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escape = leadingEscape(text);
        decoded += escape.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escape ? kEscapeSize : 1);
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += name + '=' + percentEncode(value);
    }
    return body;
}

std::map<std::string, std::string> decodeForm(std::string_view body) {
    std::map<std::string, std::string> fields;
    for (const std::string& piece : splitText(body, "&")) {
        const auto equals = piece.find('=');
        if (equals == std::string::npos) continue;
        fields.emplace(percentDecode(piece.substr(0, equals)), percentDecode(piece.substr(equals + 1)));
    }
    return fields;
}

}  // namespace tarvo
