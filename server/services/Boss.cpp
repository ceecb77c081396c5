// The boss list, and hunting the bosses on it.
#include "server/battle/Bosses.h"
#include "server/core/Call.h"
#include "server/rules/Friends.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

JsonValue bossCenter(Call& call) {
    JsonArray friendsBosses;
    for (const int uid : relatedTo(call.player, Relation::Friend)) {
        const Player& owner = call.world.player(uid);
        if (hasBoss(owner)) friendsBosses.push_back(bossListEntry(owner));
    }
    return JsonObject{
        {"boss_info", bossListEntry(call.player)},
        {"friend_list", friendsBosses},
        {"boss_bonus", bossBonuses(call.player)},
    };
}

JsonValue bossBattle(Call& call) {
    const JsonValue formation = checkedFormation(call.player, call.object(0));
    return fightBoss(call.player, bossOwner(call.player, call.number(1)), formation);
}

}  // namespace

void registerBoss(Registry& registry) {
    registry.calls["arena.get_boss_center"] = bossCenter;
    registry.calls["arena.boss_battle"] = bossBattle;
}

}  // namespace tarvo::server
