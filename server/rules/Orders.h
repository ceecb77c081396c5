// Purchases made with money: an order is placed by its player and credited when the channel reports it paid.
#pragma once

#include <string>

namespace tarvo::server {

class Player;
class Row;
class World;

// Whether a row of the table "shop" is bought with money.
bool costsMoney(const Row& offer);

// The player's row of the table "vip"; its "room" comes on top of the room that tents give.
Row vipLevelOf(const Player& player);

// Returns the order's id.
int placeOrder(Player& buyer, const Row& offer);
// Credits the gold, with VIP levels and the first-purchase bonus. A repeated report changes nothing.
void payOrder(World& world, int orderId, int yuan);
// Refuses the call when the order is not this player's.
bool isOrderPaid(const Player& buyer, int orderId);

// The channel's proof of a payment that names no order yet. Only the newest thousand are kept, redeemed or
// not; an older one is as unknown as a forged one.
std::string issueReceipt(World& world, int yuan);
// Pays the buyer's order with it. A receipt pays once, and only an order of its own amount.
void redeemReceipt(Player& buyer, int orderId, const std::string& receipt);

}  // namespace tarvo::server
