#include "Classes/Scenes/MainLayer/HomeRules.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr int kFriend = 1;
constexpr int kApplicant = 2;
constexpr int kExploring = 1;
constexpr int kExplorationSlots = 3;
constexpr float kFull = 100;

}  // namespace

int countGoals(const JsonValue& goals, GoalStatus status) {
    return static_cast<int>(std::ranges::count_if(goals.asArray(), [status](const JsonValue& goal) {
        return goal["status"].asInt() == static_cast<int>(status);
    }));
}

int countWaitingFriends(const JsonValue& friends) {
    return static_cast<int>(std::ranges::count_if(friends.asArray(), [](const JsonValue& entry) {
        const int status = entry["status"].asInt();
        return status == kApplicant || (status == kFriend && entry["can_help"].asInt() == 1);
    }));
}

std::optional<int> explorationEnd(const JsonValue& slots, const JsonArray& advRows) {
    std::optional<int> end;
    for (int number = 1; number <= kExplorationSlots; ++number) {
        const JsonValue& slot = slots[std::to_string(number)];
        if (slot["status"].asInt() != kExploring) continue;
        const auto row = std::ranges::find_if(advRows, [&](const JsonValue& each) {
            return each["type"].parseInt() == number && each["level"].parseInt() == slot["level"].asInt();
        });
        end = row != advRows.end() ? slot["explore_time"].asInt() + (*row)["countdown"].parseInt()
                                   : end.value_or(0);
    }
    return end;
}

float barPercentage(float value, float span) {
    if (span <= 0) return value > 0 ? kFull : 0;
    return std::clamp(value / span * kFull, 0.0f, kFull);
}

}  // namespace tarvo
