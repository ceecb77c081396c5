// Who may join a team.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace tarvo {

class Samuri;

inline constexpr int kTeamPositions = 6;
// The generals of positions 1 to 6; null where there is nobody.
using Lineup = std::array<Samuri*, kTeamPositions>;

int getPlayerCountInFormation(const Lineup& team);
int getCurBattleCost(const Lineup& team);

// The text key of the rule that forbids the newcomer to take that position, or empty when he may.
std::string_view whyNotJoin(Lineup team, int position, const Samuri& newcomer, int costLimit);
// Whether a general of no team may be dragged to one of the team's empty positions.
bool takesAFreeGeneral(const Lineup& team, const std::vector<Ref<Samuri>>& generals, int costLimit);

}  // namespace tarvo
