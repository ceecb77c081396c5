#include "tools/bake/Attributes.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace tarvo::bake {

std::string Attributes::text(const char* name, const char* fallback) {
    m_asked.insert(name);
    return m_element.attribute(name).as_string(fallback);
}

std::string Attributes::required(const char* name) {
    std::string value = text(name);
    if (value.empty()) throw Fault(m_place, fmt::format("<{}> needs \"{}\"", m_element.name(), name));
    return value;
}

double Attributes::number(const char* name, double fallback) {
    const std::string value = text(name);
    return value.empty() ? fallback : readNumber(value, m_place);
}

double Attributes::positive(const char* name, double fallback) {
    const double value = number(name, fallback);
    if (value <= 0) throw Fault(m_place, fmt::format("\"{}\" must be above 0", name));
    return value;
}

std::vector<double> Attributes::numbers(const char* name, const char* fallback) {
    std::vector<double> values;
    for (const auto& word : words(text(name, fallback))) values.push_back(readNumber(word, m_place));
    return values;
}

void Attributes::rejectOthers() const {
    for (const auto attribute : m_element.attributes()) {
        if (m_asked.contains(attribute.name())) continue;
        throw Fault(m_place, fmt::format("<{}> has no attribute \"{}\"", m_element.name(), attribute.name()));
    }
}

double readNumber(std::string_view text, const Place& place) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        throw Fault(place, fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::vector<std::string> words(std::string_view text) {
    auto pieces = splitText(text, " ");
    std::erase(pieces, "");
    return pieces;
}

}  // namespace tarvo::bake
