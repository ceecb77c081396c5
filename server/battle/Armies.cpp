/*
 * Turns stored generals into fighters, has them fight, and writes the outcome into the reply and
 * the player's goods. Both armies pass through toSide() into the combat rules; fight() then brings
 * the defenders' health back into the enemy army and builds the record, to which the award
 * functions add. Between two calls an enemy army can be kept in the form that toEnemyData() makes
 * and fromEnemyData() reads back.
 */
#include "server/battle/Armies.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Text.h"
#include "server/battle/Combat.h"
#include "server/core/World.h"
#include "server/rules/Generals.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

// The order in which drawUp() tries the positions. A fourth foot soldier finds 2, 1 and 3 taken
// and goes to 5, in the back row.
constexpr std::array<const char*, kPositions> kFrontFirst = {"2", "1", "3", "5", "4", "6"};
constexpr std::array<const char*, kPositions> kBackFirst = {"5", "4", "6", "2", "1", "3"};

constexpr std::string_view kHealth = "hp";
constexpr int kBroadcastGeneralWon = 6;
constexpr int kNewsworthyRarity = 4;

Troop troopOf(World& world, const JsonValue& general) {
    return static_cast<Troop>(world.table("wjbase").at(general["sid"].asInt()).number("solidertype"));
}

Reach reachOf(const Row& skill) {
    static constexpr std::pair<std::string_view, Reach> kReaches[] = {
        {"single", Reach::OneFoe},    {"row", Reach::RowOfFoes},    {"all", Reach::AllFoes},
        {"ally", Reach::WeakestAlly}, {"allies", Reach::AllAllies},
    };
    for (const auto& [name, reach] : kReaches) {
        if (skill.text("target") == name) return reach;
    }
    throw std::runtime_error("skill " + skill.text("id") + " has an unknown target");
}

Fighter toFighter(World& world, int position, const JsonValue& general) {
    // Health above "max_hp", or with none given, counts as full, so hp never exceeds maxHp and a
    // share of health is at most 1.
    Fighter fighter{.position = position,
                    .troop = troopOf(world, general),
                    .attack = general["atk"].asInt(),
                    .defence = general["def"].asInt(),
                    .wisdom = general["int"].asInt(),
                    .hp = general["hp"].asInt(),
                    .maxHp = std::max(general["hp"].asInt(), general["max_hp"].asInt()),
                    .skills = {}};
    for (const char* slot : {"sk1", "sk2"}) {
        const auto skill = world.table("skillbase").find(general[slot].parseInt());
        // A slot that names no row of the table adds nothing; a fighter left without skills makes
        // plain attacks.
        if (!skill) continue;
        fighter.skills.push_back({.skillId = skill->id(),
                                  .reach = reachOf(*skill),
                                  .byWisdom = skill->text("value") == "int",
                                  .power = skill->number("power"),
                                  .chance = skill->number("chance")});
    }
    return fighter;
}

Side toSide(World& world, const Army& army) {
    Side side;
    for (const auto& [position, key] : army.formation.asObject()) {
        if (key.asString() == kNobody) continue;
        side.push_back(toFighter(world, leadingInt(position), army.generals[key.asString()]));
    }
    return side;
}

void note(Battle& battle, std::string_view where, Goods goods) {
    increase(battle.record["bonus_detail"][where][std::to_string(goods.id)], goods.count);
}

}  // namespace

void keepSpoils(Player& player, Battle& battle, const GoodsList& spoils) {
    for (const Goods& goods : spoils) {
        if (hasRoomFor(player, goods)) {
            grant(player, goods);
        } else if (hasRoomInRewardBox(player)) {
            sendToRewardBox(player, goods);
            note(battle, "boxed", goods);
        } else {
            note(battle, "lost", goods);
            // Lost goods skip the broadcast below, while boxed ones are still announced.
            continue;
        }
        const Row item = player.world().table("itembase").at(goods.id);
        if (typeOf(item) == ItemType::General && item.number("rare") >= kNewsworthyRarity) {
            player.world().broadcast(kBroadcastGeneralWon, player.name(), goods.id);
        }
    }
}

Army armyOf(const Player& player, const JsonValue& formation) {
    Army army{formation, JsonObject()};
    for (const std::string& uid : membersOf(formation)) army.generals[uid] = player.tree["samurai"][uid];
    return army;
}

JsonValue makeEnemy(World& world, int sid, int level, int strength, int health) {
    JsonValue general = makeGeneral(world, sid, level);
    const int ranks = general.get("max_evorank").asInt();
    // Makes the general anew at the next rank until its record reaches the level asked for or its
    // ranks run out, so it gets no higher rank than the level needs.
    for (int rank = 1; rank <= ranks && general.get("level").asInt() < level; ++rank) {
        general = makeGeneral(world, sid, level, rank);
    }
    for (const Stat& stat : kStats) {
        const int percent = stat.value == kHealth ? health : strength;
        // In whole numbers, rounded down: 85 at 150 percent is 12750 / 100 = 127.
        general[stat.value] = general.get(stat.value).asInt() * percent / 100;
    }
    // Taken after the scaling, so that the enemy starts at full health.
    general["max_hp"] = general.get("hp");
    return general;
}

Army drawUp(World& world, const std::vector<JsonValue>& enemies) {
    Army army{emptyFormation(), JsonObject()};
    for (const JsonValue& general : enemies) {
        const Troop troop = troopOf(world, general);
        for (const char* position :
             troop == Troop::Foot || troop == Troop::Cavalry ? kFrontFirst : kBackFirst) {
            // Here the key of a general is its position, so a key in use means a place taken. A
            // seventh enemy finds none free and is left out.
            if (army.generals.has(position)) continue;
            army.formation[position] = position;
            army.generals[position] = general;
            break;
        }
    }
    return army;
}

JsonValue toEnemyData(const Army& army) {
    JsonValue enemyData;
    for (const auto& [position, key] : army.formation.asObject()) {
        enemyData[position] = army.generals[key.asString()];
        // For an empty position there is no record to copy, and the entry holds nothing but this
        // id of 0, from which fromEnemyData() restores the key.
        enemyData[position]["id"] = key.parseInt();
    }
    return enemyData;
}

Army fromEnemyData(const JsonValue& enemyData) {
    Army army;
    for (const auto& [position, general] : enemyData.asObject()) {
        const std::string key = std::to_string(general["id"].asInt());
        army.formation[position] = key;
        if (key != kNobody) army.generals[key] = general;
    }
    return army;
}

Battle fight(World& world, const Army& own, Army enemy) {
    Combat combat = resolveCombat(toSide(world, own), toSide(world, enemy), world.dice());
    for (const Fighter& fighter : combat.defenders) {
        // A fighter knows its position but not its key, so the way back to the record leads
        // through the formation. The player's own army gets no wounds written back.
        enemy.generals[enemy.formation.get(std::to_string(fighter.position)).asString()]["hp"] = fighter.hp;
    }
    JsonValue record;
    record["run"] = std::move(combat.run);
    record["player"]["embattle"] = own.formation;
    record["opp"]["embattle"] = enemy.formation;
    record["result"]["status"] = combat.won ? 1 : 0;
    return {combat.won, std::move(record), std::move(enemy)};
}

void awardExp(Player& player, Battle& battle, int expForEachGeneral) {
    // The members come from the record that fight() made, and the fallen among them get the full
    // amount too.
    for (const std::string& uid : membersOf(battle.record.get("player")["embattle"])) {
        addGeneralExp(player, uid, expForEachGeneral);
    }
    battle.record["result"]["exp_add"] = expForEachGeneral;
}

void awardDrop(Player& player, Battle& battle, Goods drop) {
    keepSpoils(player, battle, {drop});
    // Lists the drop whatever became of it; keepSpoils() has already noted what was boxed or lost.
    battle.record["bonus_detail"]["drop"] = toDropObject({drop});
}

void awardClearing(Player& player, Battle& battle, const GoodsList& award) {
    keepSpoils(player, battle, award);
    battle.record["bonus_detail"]["clear"] = toDropObject(award);
}

}  // namespace tarvo::server
