// Purchases made with money: an order is placed by its player and credited when the channel reports it paid.
#pragma once

namespace tarvo::server {

class Player;
class Row;
class World;

// Whether a row of the table "shop" is bought with money.
bool costsMoney(const Row& offer);

// Returns the order's id.
int placeOrder(Player& buyer, const Row& offer);
// Credits the gold, with VIP levels and the first-purchase bonus. A repeated report changes nothing.
void payOrder(World& world, int orderId, int yuan);
// Refuses the call when the order is not this player's.
bool isOrderPaid(const Player& buyer, int orderId);

}  // namespace tarvo::server
