#include "server/core/Delta.h"

#include "server/core/EnergyKinds.h"
#include "server/core/Player.h"

namespace tarvo::server {
namespace {

// Screens replace their copy of such an entry by the delta's, so it has to be complete.
constexpr std::string_view kBranchesOfWholeEntries[] = {"samurai", "pack", "tmppack", "adventure", "stage"};

JsonValue difference(const JsonValue& before, const JsonValue& after) {
    if (!after.isObject()) return before == after ? JsonValue() : after;

    JsonValue changes;
    for (const auto& [key, value] : after.asObject()) {
        if (isNothing(value) && !value.isObject()) continue;
        JsonValue change = difference(before[key], value);
        if (!change.isNull()) changes[key] = std::move(change);
    }
    for (const auto& [key, value] : before.asObject()) {
        const bool removed = isNothing(after[key]) && !changes.has(key);
        if (removed && !isNothing(value)) changes[key] = JsonObject();
    }
    return changes;
}

void completeEntries(JsonValue& changes, const JsonValue& branch) {
    for (auto& [key, change] : changes.makeObject()) {
        for (const auto& [member, value] : branch[key].asObject()) {
            if (!isNothing(value) && !change.has(member)) change[member] = value;
        }
    }
}

// The client regrows points from a value and a time, so it gets both or neither. The time of a full bar
// moves with the clock and is no news.
void pairEnergy(JsonValue& changes, const Player& player, const Energy& energy) {
    const bool full = player.number(energy.value) >= player.number(energy.limit);
    if (changes.has(energy.value) || (changes.has(energy.regrowTime) && !full)) {
        changes[energy.value] = player.number(energy.value);
        changes[energy.regrowTime] = player.number(energy.regrowTime);
    } else {
        changes.erase(energy.regrowTime);
    }
}

}  // namespace

JsonValue deltaFor(const Player& player, const JsonValue& told) {
    JsonValue delta = difference(told, player.tree);
    for (const std::string_view branch : kBranchesOfWholeEntries) {
        if (delta.has(branch)) completeEntries(delta[branch], player.tree[branch]);
    }

    JsonValue& user = delta["user"];
    for (const std::string& key : player.retold()) user[key] = player.user()[key];
    for (const Energy& energy : kEnergies) pairEnergy(user, player, energy);
    if (user.empty()) delta.erase("user");
    return delta.empty() ? JsonValue() : delta;
}

bool isNothing(const JsonValue& value) {
    return value.isNull() || ((value.isObject() || value.isArray()) && value.empty());
}

}  // namespace tarvo::server
