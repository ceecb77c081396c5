// What the hub's badges and countdowns make of the player's data and the server's lists.
#pragma once

#include <optional>

#include "base/JsonValue.h"

namespace tarvo {

// Friends who can be greeted, and players who ask to be friends.
int countWaitingFriends(const JsonValue& friends);
// The player's row of the VIP table, counted from 0; nothing when the table has no such level.
std::optional<std::size_t> vipRowIndex(const JsonValue& user, const JsonArray& vipRows);

}  // namespace tarvo
