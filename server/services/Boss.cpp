// The boss list, and hunting the bosses on it.
#include <algorithm>

#include "server/battle/Bosses.h"
#include "server/core/Call.h"
#include "server/rules/Friends.h"
#include "server/rules/Goods.h"
#include "server/rules/Rivals.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

// A rival meets a boss in one of this many boss lifetimes, each rival in its turn.
constexpr int kRivalBossTurns = 3;
// Turns a level into a row of the boss table: levels 10 to 19 give index 1. Being a std::size_t,
// it also gives both arguments of std::min below the same type.
constexpr std::size_t kLevelsPerBoss = 10;

// Adding the uid spreads the rivals over the turns. Uid 7 is passed over in turn 100, since 107 %
// 3 is 2, and gets its boss in turn 101, since 108 % 3 is 0. The turn is remembered, so opening
// the list again within it raises no second boss, even if the first is gone.
void letRivalMeetBoss(Player& rival) {
    World& world = rival.world();
    const int turn = world.now() / kBossLifetime;
    if ((turn + rival.uid()) % kRivalBossTurns != 0 || rival.hidden.get("boss_turn") == turn) return;
    rival.hidden["boss_turn"] = turn;
    const std::vector<Row>& bosses = world.table("bossbase").rows();
    // Levels beyond the last row's range keep to the last boss.
    raiseBoss(rival, bosses.at(std::min(rival.level() / kLevelsPerBoss, bosses.size() - 1)).id(),
              rival.level());
}

JsonValue bossCenter(Call& call) {
    JsonArray friendsBosses;
    for (const int uid : relatedTo(call.player, Relation::Friend)) {
        Player& owner = call.world.player(uid);
        // Comes before hasBoss, so a boss raised just now is already in this reply.
        if (isRival(owner)) letRivalMeetBoss(owner);
        if (hasBoss(owner)) friendsBosses.push_back(bossListEntry(owner));
    }
    return JsonObject{
        {"boss_info", bossListEntry(call.player)},
        {"friend_list", friendsBosses},
        {"boss_bonus", bossBonuses(call.player)},
    };
}

JsonValue bossBattle(Call& call) {
    // Argument 0 is the team that fights, and argument 1 is the uid of the boss's owner.
    const JsonValue formation = checkedFormation(call.player, call.object(0));
    return fightBoss(call.player, bossOwner(call.player, call.number(1)), formation);
}

JsonValue bossInfo(Call& call) {
    return bossArmyData(bossOwner(call.player, call.number(0)));
}

JsonValue collectBonus(Call& call) {
    // Copied, because the entry is erased before its "bb_id" is used to find the bonus. A key that
    // was never there gets the same answer as one already collected.
    const JsonValue waiting = bossBonuses(call.player).get(call.text(0));
    require(!waiting.isNull(), kAlreadyClaimed);
    bossBonuses(call.player).erase(call.text(0));
    const GoodsList bonus =
        parseGoods(call.world.table("bossbase").at(waiting["bb_id"].asInt()).text("bonus"));
    grant(call.player, bonus);
    return JsonObject{{"bonus", toDropObject(bonus)}};
}

}  // namespace

void registerBoss(Registry& registry) {
    registry.calls["arena.get_boss_center"] = bossCenter;
    registry.calls["arena.get_boss_info"] = bossInfo;
    registry.calls["arena.exchange_boss_battle_winner_bonus"] = collectBonus;
    registry.calls["arena.boss_battle"] = bossBattle;
}

}  // namespace tarvo::server
