// Giving up generals for another's sake: merging them into experience, and evolving with a copy.
#include <algorithm>

#include "server/core/Call.h"
#include "server/rules/Events.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kChiefIsNoMaterial{40007};
constexpr ErrorCode kNoMaterial{40016};
constexpr ErrorCode kNotACopy{40022};
constexpr ErrorCode kMaterialNotFree{40301};
constexpr ErrorCode kHighestLevel{40302};
constexpr ErrorCode kHighestRank{40303};

// Multiplies the material's level, so a level 10 material has a factor of 6 from its level.
constexpr double kWorthPerLevel = 0.6;
constexpr int kEvolutionCoinsPerRarity = 1000;

int rarityOf(World& world, const JsonValue& general) {
    return world.table("wjbase").at(general["sid"].asInt()).number("rare");
}

// In single precision, so that the sum is the very number that the merge screen previews.
float worthOf(World& world, const JsonValue& material, const JsonValue& target) {
    const Table& levelup = world.table("levelup");
    // A material listed in "levelup" by its sid is worth a fixed amount, whatever its level, rank
    // or rarity.
    if (const auto fixed = levelup.find(material["sid"].asInt()))
        return static_cast<float>(fixed->real("exp"));

    const auto setting = [&](const char* key) { return static_cast<float>(levelup.settings().real(key)); };
    // Both differences are signed: a material that is commoner or lower in rank than the target
    // lowers the factor.
    const auto rarer = static_cast<float>(rarityOf(world, material) - rarityOf(world, target));
    const auto higher = static_cast<float>(material["evorank"].asInt() - target["evorank"].asInt());
    const float factor = setting("bit") + rarer * setting("rarec") + higher * setting("evoc");
    // With a baseexp of 100, a bit of 1, a rarec of 0.2, one step rarer, equal ranks and level 10,
    // this is 100 * 1.2 * 6 = 720.
    const double worth = setting("baseexp") * factor * (material["level"].asInt() * kWorthPerLevel);
    // The floor also catches a factor that the differences have pushed below zero.
    return std::max(static_cast<float>(worth), setting("lowestexp"));
}

// Returns the record that the material had.
JsonValue consume(Player& player, const std::string& uid, const std::string& targetUid) {
    // Otherwise the general being improved could be used up as its own material.
    require(uid != targetUid, kBadArgument);
    // A copy, since the general is removed below while the callers still need its record.
    JsonValue material = player.general(uid);
    require(material.get("islock").asInt() == 0 && !isInTeam(material), kMaterialNotFree);
    require(uid != player.text("embattle_icon"), kChiefIsNoMaterial);
    removeGeneral(player, uid);
    return material;
}

JsonValue merge(Call& call) {
    const std::string& uid = call.text(0);
    // A copy taken before anything changes, so each material is measured against the same target.
    const JsonValue target = call.player.general(uid);
    require(!call.array(1).empty(), kNoMaterial);
    require(target["level"].asInt() < target["max_level"].asInt(), kHighestLevel);

    float worth = 0;
    for (const JsonValue& material : call.array(1)) {
        // consume() is an argument and so finishes first: the material is checked and removed, and
        // its worth comes from the returned record.
        worth += worthOf(call.world, consume(call.player, material.asString(), uid), target);
    }
    // The fraction is dropped once, from the sum: 100.6 and 200.6 make 301, not 300. The same
    // number is then both the price in coins and the experience gained.
    const int exp = static_cast<int>(worth);
    spend(call.player, {kCoin, exp});
    addGeneralExp(call.player, uid, exp);
    call.player.count(event::kMerge);
    return {};
}

JsonValue evolve(Call& call) {
    const std::string& uid = call.text(0);
    const JsonValue target = call.player.general(uid);
    const int rank = target["evorank"].asInt();
    require(rank < target["max_evorank"].asInt(), kHighestRank);
    // The copy has to share the target's sid; its own level and rank do not matter.
    require(consume(call.player, call.text(1), uid).get("sid") == target["sid"], kNotACopy);

    // The price climbs by odd numbers: for rarity 3 it is 3,000 coins at rank 0, 9,000 at rank 1
    // and 15,000 at rank 2.
    spend(call.player, {kCoin, rarityOf(call.world, target) * kEvolutionCoinsPerRarity * (2 * rank + 1)});
    // Written through a fresh lookup, because "target" is a copy. The values are updated after
    // this, when the new rank is in place.
    call.player.general(uid)["evorank"] = rank + 1;
    updateValues(call.player, uid);
    call.player.count(event::kEvolve);
    return {};
}

}  // namespace

void registerMerge(Registry& registry) {
    registry.calls["samurai.merge"] = merge;
    registry.calls["samurai.purge"] = evolve;
}

}  // namespace tarvo::server
