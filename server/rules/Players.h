// A player's beginning, levels and days, and what other players may see.
#pragma once

#include "base/JsonValue.h"

namespace tarvo::server {

class Player;
class World;

// Makes and stores a player from a saved one; docs/server.md describes that format.
Player& newPlayer(World& world, const JsonValue& saved);

// A new level brings its limits, rank and battle speeds, and refills stamina and challenge points.
void addPlayerExp(Player& player, int exp);

// What time has done since the player's last call: regrowth, and the hooks of a new day.
void catchUp(Player& player);

// "uid", "name", "level", "vip", "area", "city_id", "playerrank", "score", "last_login_time", and the "sid"
// of the portrait.
JsonValue summaryOf(const Player& player);

}  // namespace tarvo::server
