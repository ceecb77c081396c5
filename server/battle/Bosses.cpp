/*
 * Keeps a boss in its owner's hidden data from the first meeting until it falls. fightBoss() sends
 * it through fight() as an army of one and stores the wounded general back, so that the next
 * hunter goes on where the last one stopped. A win gives the winner a drop, leaves a bonus with
 * the hunters and erases the boss.
 */
#include "server/battle/Bosses.h"

#include "base/Text.h"
#include "server/battle/Armies.h"
#include "server/core/World.h"
#include "server/rules/Energy.h"
#include "server/rules/Events.h"
#include "server/rules/Friends.h"
#include "server/rules/Rivals.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

// A boss stands alone in the middle of the front row; this is its key as well.
constexpr std::string_view kBossPosition = "2";
// It has a whole army to face.
constexpr int kBossStrength = 150;

// "bb_id", "general", "expire_time", and "hunters", whose keys are the uids that share the bonus.
const JsonValue& bossOf(const Player& owner) {
    return owner.hidden["boss"];
}

Army bossArmy(const Player& owner) {
    Army army{emptyFormation(), JsonObject()};
    army.formation[kBossPosition] = kBossPosition;
    army.generals[kBossPosition] = bossOf(owner)["general"];
    return army;
}

void shareBonus(const Player& owner, const Player& winner) {
    const JsonValue& boss = bossOf(owner);
    for (const auto& [uid, joined] : boss["hunters"].asObject()) {
        Player& hunter = owner.world().player(leadingInt(uid));
        if (isRival(hunter)) continue;  // it would never collect
        bossBonuses(hunter)[hunter.newKey()] = JsonObject{
            {"status", 0},
            {"bb_id", boss["bb_id"]},
            {"name", owner.name()},
            {"winner_name", winner.name()},
            {"embattle_icon_sid", boss["general"]["sid"]},
            {"level", boss["general"]["level"]},
        };
    }
}

}  // namespace

bool hasBoss(const Player& owner) {
    // An expired boss may still lie in the hidden data, so its presence there proves nothing; ask
    // here before using it.
    return bossOf(owner)["expire_time"].asInt() > owner.world().now();
}

void raiseBoss(Player& owner, int bossId, int level) {
    World& world = owner.world();
    const Row row = world.table("bossbase").at(bossId);
    JsonValue general = makeEnemy(world, row.number("sid"), level, kBossStrength);
    // Multiplied on top of the strength that makeEnemy() has applied: a base health of 1000
    // becomes 1500 at 150 percent, and 30000 with a vigour of 20.
    const int hp = general.get("hp").asInt() * row.number("vigour");
    general["hp"] = hp;
    general["max_hp"] = hp;
    general["id"] = kBossPosition;
    // The owner is a hunter from the start, and so shares the bonus even without having fought.
    owner.hidden["boss"] = JsonObject{
        {"bb_id", bossId},
        {"general", general},
        {"expire_time", world.now() + kBossLifetime},
        {"hunters", JsonObject{{std::to_string(owner.uid()), 1}}},
    };
}

Player& bossOwner(Player& hunter, int ownerUid) {
    // A player's own boss passes without a look at friendships; anyone else's needs one.
    require(ownerUid == hunter.uid() || relationOf(hunter, ownerUid) == Relation::Friend, kNotAFriendsBoss);
    Player& owner = hunter.world().player(ownerUid);
    require(hasBoss(owner), kBossIsGone);
    return owner;
}

JsonValue bossArmyData(const Player& owner) {
    const Army army = bossArmy(owner);
    const JsonValue boss = JsonObject{
        {"bb_id", bossOf(owner)["bb_id"]},
        {"owner", std::to_string(owner.uid())},
        {"embattle", army.formation},
        {"embattle_icon", kBossPosition},
    };
    return JsonObject{{"boss", boss}, {"samurai", army.generals}};
}

JsonValue bossListEntry(const Player& owner) {
    JsonValue entry = JsonObject{{"name", owner.name()}, {"uid", owner.uid()}};
    if (!hasBoss(owner)) return entry;
    const JsonValue& general = bossOf(owner)["general"];
    entry["boss"] = JsonObject{
        {"embattle_icon_sid", general["sid"]},         {"level", general["level"]},
        {"expire_time", bossOf(owner)["expire_time"]}, {"hp_total", general["hp"]},
        {"hp_total_max", general["max_hp"]},
    };
    return entry;
}

JsonValue& bossBonuses(Player& player) {
    JsonValue& bonuses = player.hidden["boss_bonus"];
    // A player who never had a bonus has no object here yet, and callers need one to insert into
    // or walk through.
    bonuses.makeObject();
    return bonuses;
}

JsonValue fightBoss(Player& hunter, Player& owner, const JsonValue& formation) {
    World& world = hunter.world();
    // Paid before the fight, and a defeat gives nothing back.
    spendEnergy(hunter, kChallengePoints, kBossBattleCost);
    Battle battle = fight(world, armyOf(hunter, formation), bossArmy(owner));
    hunter.count(event::kBossFight);

    JsonValue& boss = owner.hidden["boss"];
    // Wounds and hunter are stored before the result is looked at, so a lost fight still weakens
    // the boss and earns a share of the bonus.
    boss["general"] = battle.enemy.generals.get(kBossPosition);
    boss["hunters"][std::to_string(hunter.uid())] = 1;
    if (!battle.won) return battle.record;

    const Row row = world.table("bossbase").at(boss.get("bb_id").asInt());
    // Takes the first kind of goods in the row and throws when the row lists none.
    awardDrop(hunter, battle, parseGoods(row.text("drop")).at(0));
    // Must come before the erase, since it reads the hunters, the name and the level from the boss
    // itself.
    shareBonus(owner, hunter);
    owner.hidden.erase("boss");
    return battle.record;
}

}  // namespace tarvo::server
