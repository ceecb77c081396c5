// Stamina and challenge points, which grow back with time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonValue.h"

namespace tarvo::server {

class Player;

// The members of "user" that hold one kind. The value's name is also the "use" of its recovery items.
struct Energy {
    std::string_view value;
    std::string_view limit;
    std::string_view regrowTime;
    int secondsPerPoint;
};

inline constexpr Energy kStamina{"sp", "spmax", "last_sp_regrow_time", 180};
inline constexpr Energy kChallengePoints{"cp", "cpmax", "last_cp_regrow_time", 300};
inline constexpr Energy kEnergies[] = {kStamina, kChallengePoints};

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
