// What the hub's bars, badges and countdowns make of the player's data and the server's lists.
#pragma once

#include <optional>

#include "base/JsonValue.h"

namespace tarvo {

// The "status" of a daily task or an achievement.
enum class GoalStatus { Open = 0, Claimable = 1 };

int countGoals(const JsonValue& goals, GoalStatus status);
// Friends who can be greeted, and players who ask to be friends.
int countWaitingFriends(const JsonValue& friends);
// When the last exploring slot comes home, in server seconds; nothing while none explores.
std::optional<int> explorationEnd(const JsonValue& slots, const JsonArray& advRows);
// A bar without a span is full once anything is in it.
float barPercentage(float value, float span);

}  // namespace tarvo
