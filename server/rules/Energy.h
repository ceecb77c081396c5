// Stamina and challenge points, which grow back with time.
#pragma once

#include <optional>
#include <string>

#include "base/JsonValue.h"
#include "server/core/EnergyKinds.h"

namespace tarvo::server {

class Player;

// Adds the points that are due. The gateway has done so for the caller before a handler runs.
void regrow(JsonValue& user, const Energy& energy, int now);
void settleRegrowth(Player& player);

// With too few points the call ends as a shortage. Counts the event "spend_sp" or "spend_cp".
void spendEnergy(Player& player, const Energy& energy, int points);
// May pass the limit.
void addEnergy(Player& player, const Energy& energy, int points);

// The key of the stack with the player's weakest recovery item.
std::optional<std::string> findRecoveryItem(const Player& player, const Energy& energy);

}  // namespace tarvo::server
