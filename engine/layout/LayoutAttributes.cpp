#include "engine/layout/LayoutAttributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace tarvo {
namespace {

// Far beyond any screen, and small enough that sums and products of such numbers stay finite.
constexpr float kLargestNumber = 1e7f;

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto result = std::from_chars(text.begin(), text.end(), number, base...);
    if (result.ec != std::errc() || result.ptr != text.end()) return std::nullopt;
    return number;
}

std::optional<float> parseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = parseWhole<float>(text);
    return number && std::abs(*number) <= kLargestNumber ? number : std::nullopt;
}

std::optional<float> parseLength(std::string_view text, float whole) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return parseNumber(text);
    const auto share = parseNumber(text.substr(0, percent));
    const auto offset = percent + 1 == text.size() ? 0 : parseNumber(text.substr(percent + 1));
    if (!share || !offset) return std::nullopt;
    return std::clamp(whole * *share / 100 + *offset, -kLargestNumber, kLargestNumber);
}

std::optional<Point> parsePoint(std::string_view text, Size whole) {
    text = trimmed(text);
    const std::size_t blank = text.find(' ');
    const auto x = parseLength(text.substr(0, blank), whole.width);
    const auto y =
        parseLength(blank == std::string_view::npos ? text : trimmed(text.substr(blank)), whole.height);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = parseWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

LayoutAttributes::LayoutAttributes(const std::vector<LayoutAttribute>& attributes, Size parentSize)
    : m_attributes(attributes), m_read(attributes.size()), m_parentSize(parentSize) {}

const std::string* LayoutAttributes::text(std::string_view name) {
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        if (m_attributes[i].name != name) continue;
        m_read[i] = true;
        return &m_attributes[i].value;
    }
    return nullptr;
}

template <class T, class Parse>
std::optional<T> LayoutAttributes::read(std::string_view name, Parse parse) {
    const std::string* value = text(name);
    if (!value) return std::nullopt;
    const std::optional<T> result = parse(*value);
    if (!result) m_problem = fmt::format("{}=\"{}\" is malformed", name, *value);
    return result;
}

std::optional<float> LayoutAttributes::number(std::string_view name) {
    return read<float>(name, parseNumber);
}

std::optional<int> LayoutAttributes::integer(std::string_view name) {
    return read<int>(name, parseWhole<int>);
}

std::optional<bool> LayoutAttributes::flag(std::string_view name) {
    const auto index = choice(name, {"false", "true"});
    return index ? std::optional(*index == 1) : std::nullopt;
}

std::optional<Color> LayoutAttributes::color(std::string_view name) {
    return read<Color>(name, parseColor);
}

std::optional<Point> LayoutAttributes::point(std::string_view name) {
    return read<Point>(name, [this](std::string_view value) { return parsePoint(value, m_parentSize); });
}

std::optional<Size> LayoutAttributes::size(std::string_view name) {
    const auto extent = point(name);
    return extent ? std::optional(Size{std::max(extent->x, 0.0f), std::max(extent->y, 0.0f)}) : std::nullopt;
}

std::optional<int> LayoutAttributes::choice(std::string_view name,
                                            std::initializer_list<std::string_view> words) {
    return read<int>(name, [words](std::string_view value) {
        const auto found = std::find(words.begin(), words.end(), value);
        return found == words.end() ? std::nullopt : std::optional(static_cast<int>(found - words.begin()));
    });
}

std::string LayoutAttributes::problem() const {
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        if (!m_read[i] && !m_attributes[i].fromStyle) return "has no attribute " + m_attributes[i].name;
    }
    return m_problem;
}

}  // namespace tarvo
