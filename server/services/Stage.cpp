// Walking and fighting through the stages, and the items that restore the strength for it.
#include "server/battle/Road.h"
#include "server/core/Call.h"
#include "server/rules/Energy.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

// Argument 0 names the stage in both move() and battle(), and argument 1 is passed on as it came.
Row stageOf(const Call& call) {
    return call.world.table("stagelist").at(call.number(0));
}

JsonValue move(Call& call) {
    return walkStep(call.player, stageOf(call), call.number(1));
}

// The client also sends the enemy's formation, which is not believed.
JsonValue battle(Call& call) {
    const JsonValue formation = checkedFormation(call.player, call.object(2));
    return fightStep(call.player, stageOf(call), call.number(1), formation);
}

// The server picks the item that fits the energy; the client does not name one.
JsonValue restore(Player& player, const Energy& energy) {
    const auto key = findRecoveryItem(player, energy);
    // refuse() must not return, since the lines below read *key.
    if (!key) refuse(kNoSuchItem);
    // The item's row is read before one is taken, while the stack is sure to be there.
    const Row item = player.world().table("itembase").at(player.stack(*key).get("iid").asInt());
    takeFromStack(player, *key, 1);
    addEnergy(player, energy, item.number("count"));
    return {};
}

JsonValue restoreStamina(Call& call) {
    return restore(call.player, kStamina);
}

JsonValue restoreChallengePoints(Call& call) {
    return restore(call.player, kChallengePoints);
}

}  // namespace

// The stages and the tower draw on the same stamina, so both of their restore calls lead to one
// function.
void registerStage(Registry& registry) {
    registry.calls["stage.move"] = move;
    registry.calls["arena.stage_battle"] = battle;
    registry.calls["stage.use_sp_restore"] = restoreStamina;
    registry.calls["infstage.use_sp_restore"] = restoreStamina;
    registry.calls["arena.use_cp_restore"] = restoreChallengePoints;
}

}  // namespace tarvo::server
