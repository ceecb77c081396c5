// Formations: {"1" to "6": a general's uid, or "0"}, one for each unlocked team.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "server/core/Errors.h"

namespace tarvo::server {

class Player;

inline constexpr int kPositions = 6;
inline constexpr std::size_t kMaxTeamSize = 5;

inline constexpr ErrorCode kSameGeneralTwice{40001};
inline constexpr ErrorCode kTeamIsEmpty{40002};
inline constexpr ErrorCode kTeamIsTooLarge{40003};
inline constexpr ErrorCode kTeamCostsTooMuch{40038};

JsonValue emptyFormation();
// The uids, in the order of their positions.
std::vector<std::string> membersOf(const JsonValue& formation);

// A formation from the client, with exactly the six positions. Refuses one that breaks a team rule.
JsonValue checkedFormation(Player& player, const JsonValue& sent);

// Call it after changing "embattle": sets each general's "status".
void updateStatuses(Player& player);
bool isInTeam(const JsonValue& general);

}  // namespace tarvo::server
