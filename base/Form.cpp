/*
 * Writes and reads form bodies, which are name=value pairs joined by "&". Writing escapes the
 * values alone, so names have to be plain already, while reading decodes both sides. Reading
 * tolerates broken escapes and pieces without "=", and refuses a body only when it has too many
 * pieces.
 */
#include "base/Form.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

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
    // Both digits must be used up: "%41" gives "A", but "%4G" is no escape.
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
            // Without the cast, a byte above 127 could be formatted as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escape = leadingEscape(text);
        // A "%" that starts no valid escape stands for itself, so "a+b%21%" becomes "a b!%".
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

std::optional<FormMap> decodeForm(std::string_view body, std::size_t maxFields) {
    FormMap fields;
    std::size_t pieces = 0;
    while (!body.empty()) {
        const std::string_view piece = body.substr(0, body.find('&'));
        // The last piece has no "&" behind it, so the step is held to what is left.
        body.remove_prefix(std::min(piece.size() + 1, body.size()));
        if (piece.empty()) continue;
        // Counted before the search for "=", so pieces without one use up the limit too; empty
        // pieces do not.
        if (++pieces > maxFields) return std::nullopt;
        const auto equals = piece.find('=');
        if (equals == std::string_view::npos) continue;
        // Decoded only after the split, so that an escaped "&" or "=" stays part of its value.
        fields.emplace(percentDecode(piece.substr(0, equals)), percentDecode(piece.substr(equals + 1)));
    }
    return fields;
}

}  // namespace tarvo
