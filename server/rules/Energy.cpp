/*
 * Keeps each energy bar as a value and the time its regrowth is counted from, and works out the
 * points due only when asked. Spending and adding both settle the regrowth first, so they work on
 * the current value.
 */
#include "server/rules/Energy.h"

#include <algorithm>
#include <climits>

#include "server/core/World.h"

namespace tarvo::server {

void regrow(JsonValue& user, const Energy& energy, int now) {
    const int since = std::clamp(user.get(energy.regrowTime).asInt(), 0, now);
    const int missing = std::max(user.get(energy.limit).asInt() - user.get(energy.value).asInt(), 0);
    // With 300 seconds a point, 1000 seconds passed and 10 points missing, 3 are due and the time
    // moves on by 900, which keeps the odd 100 seconds.
    const int due = std::min((now - since) / energy.secondsPerPoint, missing);
    increase(user[energy.value], due);
    // A full bar saves no time up: its next point is a whole period away.
    user[energy.regrowTime] = due == missing ? now : since + due * energy.secondsPerPoint;
}

void settleRegrowth(Player& player) {
    for (const Energy& energy : kEnergies) regrow(player.user(), energy, player.world().now());
}

void spendEnergy(Player& player, const Energy& energy, int points) {
    require(points >= 0, kBadArgument);
    settleRegrowth(player);
    if (player.number(energy.value) < points) throw Shortage{findRecoveryItem(player, energy).has_value()};
    player.add(energy.value, -points);
    player.retell(energy.value);
    player.count(std::string("spend_").append(energy.value), points);
}

void addEnergy(Player& player, const Energy& energy, int points) {
    // Settled first, since points added earlier would shrink what is missing and could swallow
    // regrowth already due.
    settleRegrowth(player);
    player.add(energy.value, points);
}

std::optional<std::string> findRecoveryItem(const Player& player, const Energy& energy) {
    std::optional<std::string> weakest;
    int fewestPoints = INT_MAX;
    for (const auto& [key, stack] : player.stacks()) {
        const auto item = player.world().table("itembase").find(stack["iid"].asInt());
        if (!item || item->text("use") != energy.value || item->number("count") >= fewestPoints) continue;
        weakest = key;
        fewestPoints = item->number("count");
    }
    return weakest;
}

}  // namespace tarvo::server
