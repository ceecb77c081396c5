// A value that changes over a part's life, as an attribute of an effect writes it: "0 1@0.2 0 out".
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "tools/bake/Faults.h"

namespace tarvo::bake {

// One copy of an element that has a "count". It settles the ranges: "a..b" by chance, "a::b" by its turn.
struct Copy {
    Place place;
    Random& random;
    int index = 0;
    int count = 1;

    double value(std::string_view text) const;
};

class Track {
public:
    Track() = default;
    Track(std::string_view text, const Copy& copy);
    // Red, green and blue from 0 to 255, from a track of "#rrggbb".
    static std::array<Track, 3> ofColors(std::string_view text, const Copy& copy);

    // The share of the life is from 0 to 1.
    double at(double share) const;

private:
    enum class Easing { None, In, Out, Smooth };

    struct Key {
        double share;
        double value;
    };

    template <class ReadValue>
    void read(std::string_view text, const Copy& copy, ReadValue readValue);
    double eased(double share) const;

    std::vector<Key> m_keys;
    Easing m_easing = Easing::None;
};

}  // namespace tarvo::bake
