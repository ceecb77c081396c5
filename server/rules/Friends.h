// Friendships, requests and greetings. Every change is written into both players' notes.
#pragma once

#include <vector>

#include "base/JsonValue.h"
#include "server/core/Errors.h"

namespace tarvo::server {

class Player;

inline constexpr ErrorCode kThatIsYou{35001};
inline constexpr ErrorCode kAlreadyFriends{35002};
inline constexpr ErrorCode kAlreadyAsked{35003};
inline constexpr ErrorCode kOwnListIsFull{35004};
inline constexpr ErrorCode kTheirListIsFull{35005};
inline constexpr ErrorCode kNoSuchRequest{35006};
inline constexpr ErrorCode kNotFriends{35007};
inline constexpr ErrorCode kAlreadyGreeted{35008};
inline constexpr ErrorCode kOwnRequestsAreFull{35009};
inline constexpr ErrorCode kTheirRequestsAreFull{35010};

// The "status" of another player, as this one sees it.
enum class Relation { None = -1, Asked = 0, Friend = 1, AskedBy = 2 };

Relation relationOf(const Player& player, int otherUid);
// The uids of those who stand in that relation to the player.
std::vector<int> relatedTo(const Player& player, Relation relation);
// When the relation last changed.
int relatedSince(const Player& player, int otherUid);
bool hasRoomForFriend(const Player& player);
// Whether the one may ask the other without passing either one's bound of waiting requests.
bool hasRoomForRequest(const Player& asker, const Player& asked);

// Asking one who has already asked makes the two friends.
void askForFriendship(Player& player, Player& other);
void acceptFriendship(Player& player, Player& other);
void endRelation(Player& player, Player& other);

// Anyone may be greeted, once a day. Both gain friendship points, and friends gain more.
bool canGreet(const Player& player, int otherUid);
void greet(Player& player, Player& other);
// The latest greetings that the player got, newest first: "name", "sid" and "time".
const JsonArray& greetingsOf(const Player& player);

// The other's summary with "status", "weight" and "can_help".
JsonValue friendEntry(const Player& player, const Player& other);

}  // namespace tarvo::server
