// Seeded random numbers for the game's dice; the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace tarvo {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // Both ends included.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    // From 0 up to, not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    bool chance(double probability) { return fraction() < probability; }

    // The items must not be empty.
    template <class Items>
    auto& pick(Items& items) {
        return items[next() % items.size()];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (auto left = items.size(); left > 1; --left) std::swap(items[left - 1], items[next() % left]);
    }

private:
    std::uint64_t m_state;
};

}  // namespace tarvo
