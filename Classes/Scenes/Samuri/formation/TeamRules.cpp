/*
 * Decides whether a general may join a team, from the lineup and the cost limit alone and without
 * changing either. The rules are checked in a fixed order, size, cost, then shared name link, and
 * the first one broken is reported.
 */
#include "Classes/Scenes/Samuri/formation/TeamRules.h"

#include <algorithm>

#include "Classes/Model/Samuri.h"

namespace tarvo {
namespace {

// One less than the number of positions, so a full team still has an empty place to move somebody
// to.
constexpr int kMaxTeamSize = 5;

bool isNameLinkSame(const Lineup& team, const Samuri& general) {
    return std::ranges::any_of(
        team, [&](const Samuri* member) { return member && member->getNameLink() == general.getNameLink(); });
}

}  // namespace

int getPlayerCountInFormation(const Lineup& team) {
    return kTeamPositions - static_cast<int>(std::ranges::count(team, nullptr));
}

int getCurBattleCost(const Lineup& team) {
    int cost = 0;
    for (const Samuri* member : team) cost += member ? member->getSamuriCost() : 0;
    return cost;
}

// The lineup is a copy, so its position can be emptied here. With a limit of 30, a team costing 28
// whose member of cost 8 gives way to a newcomer of 10 comes to 20 + 10 = 30, which is allowed.
// Likewise a team of five accepts a replacement but no sixth member.
std::string_view whyNotJoin(Lineup team, int position, const Samuri& newcomer, int costLimit) {
    // Whoever is replaced counts for none of the rules.
    team.at(static_cast<std::size_t>(position - 1)) = nullptr;
    if (getPlayerCountInFormation(team) >= kMaxTeamSize) return "error_40003";
    if (getCurBattleCost(team) + newcomer.getSamuriCost() > costLimit) return "error_40038";
    if (isNameLinkSame(team, newcomer)) return "error_40001";
    return {};
}

bool takesAFreeGeneral(const Lineup& team, const std::vector<Ref<Samuri>>& generals, int costLimit) {
    for (const Ref<Samuri>& general : generals) {
        if (general->getState() == SAMURI_STATE_FORMATION) continue;
        for (int position = 1; position <= kTeamPositions; ++position) {
            // Occupied positions are skipped, so a general who could only come in by replacing
            // somebody does not count.
            if (!team.at(static_cast<std::size_t>(position - 1)) &&
                whyNotJoin(team, position, *general, costLimit).empty())
                return true;
        }
    }
    return false;
}

}  // namespace tarvo
