/*
 * Counts the friend entries that wait for the player and finds the player's VIP row, reading
 * nothing but the arguments.
 */
#include "Classes/Scenes/MainLayer/HomeRules.h"

#include <algorithm>

#include "Classes/Scenes/Friend/FriendListNode.h"

namespace tarvo {

int countWaitingFriends(const JsonValue& friends) {
    return static_cast<int>(std::ranges::count_if(friends.asArray(), [](const JsonValue& entry) {
        const FriendState state = friendStateOf(entry);
        return state == FriendState::RequestReceived || (state == FriendState::Friend && canGreet(entry));
    }));
}

std::optional<std::size_t> vipRowIndex(const JsonValue& user, const JsonArray& vipRows) {
    // Rows are matched by "id", not by position: with ids 0, 1 and 3, level 3 gives index 2.
    for (std::size_t index = 0; index < vipRows.size(); ++index) {
        if (vipRows[index]["id"].parseInt() == user["vip"].asInt()) return index;
    }
    return std::nullopt;
}

}  // namespace tarvo
