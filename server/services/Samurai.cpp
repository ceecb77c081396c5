// Looking after one's generals: locks, the portrait, strengthening stones, equipment and the handbook.
#include "base/Text.h"
#include "server/core/Call.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kNotAStone{40101};
constexpr ErrorCode kAlreadyWorn{40102};
constexpr ErrorCode kWearsNothing{40103};

// The template argument is the value written, so one body gives both calls in the registry:
// setLock<1> locks and setLock<0> unlocks.
template <int locked>
JsonValue setLock(Call& call) {
    call.player.general(call.text(0))["islock"] = locked;
    return {};
}

JsonValue setPortrait(Call& call) {
    // Nothing below looks the general up, so without this check any text could be stored as the
    // portrait.
    require(call.player.generals().contains(call.text(0)), kNoSuchGeneral);
    call.player.user()["embattle_icon"] = call.text(0);
    return {};
}

JsonValue strengthen(Call& call) {
    const std::string& uid = call.text(0);
    const std::string& stackKey = call.text(1);
    const Row stone = call.world.table("itembase").at(call.player.stack(stackKey).get("iid").asInt());
    // The type is checked before the stone is taken, so a wrong item costs the player nothing.
    require(typeOf(stone) == ItemType::Stone, kNotAStone);
    takeFromStack(call.player, stackKey, 1);
    // A stat has two names here: "growth" is the member raised on the general, "value" the stone's
    // column that says by how much.
    for (const Stat& stat : kStats) increase(call.player.general(uid)[stat.growth], stone.number(stat.value));
    // Comes after the loop, so that it works from growths that have all been raised.
    updateValues(call.player, uid);
    return {};
}

JsonValue putOn(Call& call) {
    // A stack whose "ie" is not 0 is refused before equip() runs, so a worn piece has to be taken
    // off first.
    require(call.player.stack(call.text(1)).get("ie").asInt() == 0, kAlreadyWorn);
    equip(call.player, call.text(0), call.text(1));
    return {};
}

JsonValue takeOff(Call& call) {
    require(call.player.general(call.text(0)).get("skext").asString() != kNobody, kWearsNothing);
    unequip(call.player, call.text(0));
    return {};
}

JsonValue collection(Call& call) {
    JsonArray entries;
    // The answer is built from the keys alone; the mark stored under a key is not read.
    for (const auto& [sid, mark] : call.player.hidden.get("collected").asObject()) {
        entries.emplace_back(JsonObject{{"sid", leadingInt(sid)}});
    }
    return entries;
}

}  // namespace

void registerSamurai(Registry& registry) {
    registry.calls["samurai.lock"] = setLock<1>;
    registry.calls["samurai.unlock"] = setLock<0>;
    registry.calls["player.set_embattle_icon"] = setPortrait;
    registry.calls["samurai.forge"] = strengthen;
    registry.calls["samurai.samurai_equip"] = putOn;
    registry.calls["samurai.samurai_unload"] = takeOff;
    registry.calls["samurai.get_samurai_collect"] = collection;
}

}  // namespace tarvo::server
