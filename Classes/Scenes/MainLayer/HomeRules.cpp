#include "Classes/Scenes/MainLayer/HomeRules.h"

#include <algorithm>

#include "Classes/Scenes/Explore/ExploreSlot.h"
#include "Classes/Scenes/Friend/FriendListNode.h"

namespace tarvo {
namespace {

constexpr float kFull = 100;

}  // namespace

int countGoals(const JsonValue& goals, GoalStatus status) {
    return static_cast<int>(std::ranges::count_if(goals.asArray(), [status](const JsonValue& goal) {
        return goal["status"].asInt() == static_cast<int>(status);
    }));
}

int countWaitingFriends(const JsonValue& friends) {
    return static_cast<int>(std::ranges::count_if(friends.asArray(), [](const JsonValue& entry) {
        const FriendState state = friendStateOf(entry);
        return state == FriendState::RequestReceived || (state == FriendState::Friend && canGreet(entry));
    }));
}

std::optional<int> explorationEnd(const JsonValue& slots, const JsonArray& advRows) {
    if (!isAnySlotExploring(slots)) return std::nullopt;
    int end = 0;
    for (const ExploreSlot& slot : exploreSlots(slots, advRows)) {
        if (slot.status == ExploreSlot::kExploring) end = slot.endTime;
    }
    return end;
}

float barPercentage(float value, float span) {
    if (span <= 0) return value > 0 ? kFull : 0;
    return std::clamp(value / span * kFull, 0.0f, kFull);
}

}  // namespace tarvo
