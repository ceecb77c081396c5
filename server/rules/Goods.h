// Giving and taking: currencies, items and generals, all named by their id in "itembase".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo::server {

class Player;
class Row;

inline constexpr int kCoin = 900001;
inline constexpr int kGold = 900002;
inline constexpr int kSoul = 900003;
inline constexpr int kFriendship = 900004;
inline constexpr int kStaminaPoint = 900005;

enum class ItemType {
    Usable = 1,
    Ticket = 2,
    Currency = 3,
    Stone = 5,
    Equipment = 7,
    Material = 8,
    General = 9,
};

ItemType typeOf(const Row& item);

struct Goods {
    int id;
    int count;
};
using GoodsList = std::vector<Goods>;

// "900001:500,1001:2,201"; a missing count is 1, and "" and "0" name nothing.
GoodsList parseGoods(std::string_view text);
// From two columns of a row: a list of ids and the list of their counts.
GoodsList parseGoods(const Row& row, std::string_view idColumn, std::string_view countColumn);
// {"<id>": count}, as replies show drops and awards.
JsonValue toDropObject(const GoodsList& list);

// A currency's amount, or how many of an item are in the pack and not worn.
int owned(const Player& player, int id);

// Generals that find no room wait in the reward box. Each piece of equipment is a stack of its own. Refuses
// with kBagIsFull when the pack has no room for a new stack (server/core/Bounds.h).
void grant(Player& player, Goods goods);
void grant(Player& player, const GoodsList& list);
// Whether grant() would find room for all of it in the pack and the roster.
bool hasRoomFor(const Player& player, Goods goods);
// Whether sendToRewardBox() would keep one more entry.
bool hasRoomInRewardBox(const Player& player);
// Refuses with kRewardBoxIsFull when the box already holds its bound of entries.
void sendToRewardBox(Player& player, Goods goods);

// For what the player did not ask for and no call of theirs may be refused for: the day's gift, a prize, a
// purchase's bonus. What finds no room waits in the reward box, which keeps a reserve for such goods; past
// that, currencies are credited at once and an item joins the entry of its kind that is waiting, or makes
// the only one. Nothing is dropped.
void grantUnasked(Player& player, Goods goods);
void sendUnaskedToRewardBox(Player& player, Goods goods);

// Refuses with the code for that currency, or for items, when there is too little. Counts the event
// "spend_coin", "spend_gold", "spend_soul" or "spend_fp".
void spend(Player& player, Goods goods);
void spend(Player& player, const GoodsList& list);
// From that very stack, which must not be worn; an emptied stack is removed.
void takeFromStack(Player& player, const std::string& key, int count);

// Returns the new stack's key.
std::string addStack(Player& player, Goods goods);
// For a recovery item bought, which the battle's popup eats at once: it may take a stack past the bag's
// bound, one for each kind at most, since more of a kind joins its stack. Anything else is given as by
// grant().
void grantRecoveryItem(Player& player, Goods goods);

}  // namespace tarvo::server
