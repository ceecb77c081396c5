// How far the server lets what it adds to a player grow, so that the game never meets a player it refuses.
#pragma once

#include <cstddef>

namespace tarvo::server {

// The game takes no player with more than 10,000 members in one object or 500,000 values in all, at login
// or in a delta, and keeps refusing that player at every login. Each list that grows stays at half that
// or less, and all of them full at once come to some 90,000 values.

// Stacks in the pack; each piece of equipment is a stack of its own, and a stack is four values. A recovery
// item bought may pass it, since the battle's popup eats it at once: a stack for each kind at most.
inline constexpr std::size_t kMaxStacks = 5'000;
// Entries in the reward box that a call of the player's own may add, three values each;
inline constexpr std::size_t kMaxRewardBoxEntries = 5'000;
// beyond them, room for what comes unasked (the day's gift, a rank prize, the first purchase's bonus, an
// invitee's thanks), at most a few a day. Past this, currencies are credited and an item joins the entry of
// its kind that waits, so the box holds at most this and one more entry for each row of "itembase".
inline constexpr std::size_t kMaxRewardBoxWithGifts = 8'000;
// Places for generals that tents may raise "samurai_max" to; VIP levels add at most 50 on top. A general is
// twenty values.
inline constexpr int kMaxRoomFromTents = 2'000;
// Friend requests that a player has waiting, sent and received each. Friends themselves are held to the
// level's "friendlimit".
inline constexpr std::size_t kMaxFriendRequests = 100;

}  // namespace tarvo::server
