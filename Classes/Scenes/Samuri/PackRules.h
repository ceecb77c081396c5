// What the generals screen offers out of the player's pack. Stacks are named by their keys.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

inline constexpr int kStoneTypes = 4;

// The first stack of each item that counts as a stone of that type, which is 1 to 4.
std::vector<std::string> stoneStacks(const JsonValue& pack, int stoneType);
// All equipment, the rarest first.
std::vector<std::string> equipmentStacks(const JsonValue& pack);

const JsonValue& itemRowOf(const JsonValue& stack);
bool isWorn(const JsonValue& stack);

}  // namespace tarvo
