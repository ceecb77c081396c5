// The reward box, where goods wait until the player takes them.
#include "server/core/Call.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kVipTooLow{50901};
constexpr int kLowestVipToTakeAll = 103;

Goods goodsOf(const JsonValue& entry) {
    return {entry["iid"].asInt(), entry["num"].asInt()};
}

bool isGeneral(World& world, Goods goods) {
    return typeOf(world.table("itembase").at(goods.id)) == ItemType::General;
}

// An entry is taken whole or not at all; false when it finds no room in the roster or the pack.
bool take(Player& player, const std::string& key) {
    const Goods goods = goodsOf(player.tree.get("tmppack")[key]);
    if (!hasRoomFor(player, goods)) return false;
    player.tree["tmppack"].erase(key);
    grant(player, goods);
    return true;
}

JsonValue takeOne(Call& call) {
    const std::string& key = call.text(0);
    require(call.player.tree.get("tmppack").has(key), kAlreadyClaimed);
    const bool general = isGeneral(call.world, goodsOf(call.player.tree.get("tmppack")[key]));
    require(take(call.player, key), general ? kNoRoomForGenerals : kBagIsFull);
    return {};
}

// Takes as many as there is room for, and refuses only when that is none.
JsonValue takeAll(Call& call, bool generals) {
    require(call.player.number("vip") >= kLowestVipToTakeAll, kVipTooLow);
    const JsonObject box = call.player.tree.get("tmppack").asObject();
    int wanted = 0;
    int taken = 0;
    for (const auto& [key, entry] : box) {
        if (isGeneral(call.world, goodsOf(entry)) != generals) continue;
        ++wanted;
        if (take(call.player, key)) ++taken;
    }
    require(wanted == 0 || taken > 0, generals ? kNoRoomForGenerals : kBagIsFull);
    return {};
}

}  // namespace

void registerRewardBox(Registry& registry) {
    registry.calls["tmppack.get"] = takeOne;
    registry.calls["tmppack.get_all_items"] = [](Call& call) { return takeAll(call, false); };
    registry.calls["tmppack.get_all_samurai"] = [](Call& call) { return takeAll(call, true); };
}

}  // namespace tarvo::server
