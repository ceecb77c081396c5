// Who may join a team.
#pragma once

#include <array>
#include <string_view>

namespace tarvo {

class Samuri;

inline constexpr int kTeamPositions = 6;
// The generals of positions 1 to 6; null where there is nobody.
using Lineup = std::array<Samuri*, kTeamPositions>;

int getPlayerCountInFormation(const Lineup& team);
int getCurBattleCost(const Lineup& team);

// The text key of the rule that forbids the newcomer to take that position, or empty when he may.
std::string_view whyNotJoin(Lineup team, int position, const Samuri& newcomer, int costLimit);

}  // namespace tarvo
