// An exploration slot as its cell shows it: the player's record joined with the table row of its level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

struct ExploreSlot {
    static constexpr int kIdle = 0;
    static constexpr int kExploring = 1;

    int type = 0;
    int status = kIdle;
    int level = 0;
    int triesLeft = 0;
    int seconds = 0;  // how long an exploration takes
    int endTime = 0;
    std::string nameKey;
    std::string descKey;
    std::string background;
};

// From the player's "adventure" and the rows of "adv", in slot order. A slot without a row is left out.
std::vector<ExploreSlot> exploreSlots(const JsonValue& records, const JsonArray& rows);
// When the last exploring slot comes home, in server seconds; nothing while none explores.
std::optional<int> explorationEnd(const JsonValue& records, const JsonArray& rows);

}  // namespace tarvo
