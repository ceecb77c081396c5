/*
 * Turns the text of a track into keys, each a share of the life with a value, and later gives the
 * value at any share. Reading settles everything that varies between copies, so a finished track
 * gives the same answer each time it is asked. Numbers pass through the copy, which resolves
 * ranges, while colours are split into three tracks with the same times.
 */
#include "tools/bake/effects/Track.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/Attributes.h"

namespace tarvo::bake {
namespace {

// Channel 1 of "#ff8000" is "80", so 128. The check comes first, so that stoi meets nothing but
// two hex digits.
double colorChannel(const std::string& color, std::size_t channel, const Place& place) {
    const bool wellFormed = color.size() == 7 && color[0] == '#' &&
                            color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos;
    if (!wellFormed) throw Fault(place, "\"" + color + "\" is not a colour #rrggbb");
    return std::stoi(color.substr(1 + 2 * channel, 2), nullptr, 16);
}

}  // namespace

double Copy::value(std::string_view text) const {
    // A separator that is missing gives npos, the largest value, so the minimum finds the one that
    // is there.
    const auto mark = std::min(text.find(".."), text.find("::"));
    if (mark == text.npos) return readNumber(text, place);
    // With "0::360" and four copies, the copy with index 1 gets 90. The upper end is not reached,
    // so a full circle does not get two copies at the same angle.
    const double share = text[mark] == '.' ? random.fraction() : static_cast<double>(index) / count;
    return std::lerp(readNumber(text.substr(0, mark), place), readNumber(text.substr(mark + 2), place),
                     share);
}

template <class ReadValue>
void Track::read(std::string_view text, const Copy& copy, ReadValue readValue) {
    static const std::map<std::string, Easing> easings{
        {"in", Easing::In}, {"out", Easing::Out}, {"smooth", Easing::Smooth}};
    auto keys = words(text);
    if (!keys.empty() && easings.contains(keys.back())) {
        m_easing = easings.at(keys.back());
        keys.pop_back();
    }
    if (keys.empty()) throw Fault(copy.place, "a track needs a value");
    for (const auto& key : keys) {
        const auto mark = key.find('@');
        const double evenly = static_cast<double>(m_keys.size()) / std::max<double>(keys.size() - 1, 1);
        const double share = mark == key.npos ? evenly : readNumber(key.substr(mark + 1), copy.place);
        // Strictly rising times keep the division in at() away from zero.
        if (!m_keys.empty() && share <= m_keys.back().share) {
            throw Fault(copy.place, "the times of \"" + std::string(text) + "\" do not rise");
        }
        m_keys.push_back({share, readValue(key.substr(0, mark))});
    }
}

Track::Track(std::string_view text, const Copy& copy) {
    read(text, copy, [&](const std::string& value) { return copy.value(value); });
}

std::array<Track, 3> Track::ofColors(std::string_view text, const Copy& copy) {
    std::array<Track, 3> channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i].read(text, copy,
                         [&](const std::string& color) { return colorChannel(color, i, copy.place); });
    }
    return channels;
}

// Before the first key its value holds, and after the last key the last one's. It needs at least
// one key, which read ensures but the default constructor does not.
double Track::at(double share) const {
    const auto next =
        std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& key) { return key.share > share; });
    if (next == m_keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == m_keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased((share - last.share) / (next->share - last.share)));
}

// Applies to each span between two keys, not to the whole life. Each curve keeps 0 and 1 in place,
// so the keys' own values are met. Halfway, In gives 0.25, Out 0.875 and Smooth 0.5.
double Track::eased(double share) const {
    switch (m_easing) {
        case Easing::In: return share * share;
        case Easing::Out: return 1 - std::pow(1 - share, 3);
        case Easing::Smooth: return share * share * (3 - 2 * share);
        case Easing::None: break;
    }
    return share;
}

}  // namespace tarvo::bake
