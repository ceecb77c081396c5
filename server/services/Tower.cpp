// The endless tower. A try lasts until a battle is lost; the next starts above the last milestone.
#include <algorithm>

#include "server/battle/Armies.h"
#include "server/battle/Road.h"
#include "server/core/Call.h"
#include "server/rules/Energy.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kTriesRemain{32001};

constexpr int kFreeTries = 3;
constexpr Goods kTryPrice{kGold, 20};  // the text "ul_str1" quotes it
constexpr int kFloorCost = 2;          // stamina
constexpr int kFloorsPerMilestone = 10;
constexpr int kBroadcastMilestone = 4;
constexpr std::string_view kTryUsed = "tower_try";
constexpr std::string_view kTryBought = "tower_try_bought";

// What a floor holds grows with its number.
constexpr int kBaseStrength = 70;
// Guards on a floor number 2 + floor / 4 in whole numbers: 2 on floor 1, 3 on floor 4, 4 on floor
// 10, as far as the tier's list and the team size allow.
constexpr int kFloorsPerGuard = 4;
constexpr int kFewestGuards = 2;
constexpr int kBaseExp = 30;
constexpr int kExpPerFloor = 6;
constexpr int kCoinPerFloor = 40;

// "cleared" floors of this climb, the "guards" that wait on the next, and the record's own members.
JsonValue& notesOf(Player& player) {
    return player.hidden["tower"];
}

int noted(const Player& player, std::string_view key) {
    return player.hidden["tower"][key].asInt();
}

// The floor to fight next: with 13 cleared it is 14. It moves as soon as "cleared" is written.
int floorOf(const Player& player) {
    return noted(player, "cleared") + 1;
}

// With 3 tries used and 1 bought today, 3 + 1 - 3 leaves 1. All the counts are of today, so unused
// purchases do not carry over.
int triesLeft(const Player& player) {
    return kFreeTries + player.countedToday(kTryBought) - player.countedToday(kTryUsed);
}

// The last battle was won, so its climb goes on. The note is not tied to a day, so a climb may
// continue on the next one without a new try.
bool isClimbing(const Player& player) {
    return noted(player, "last_inf_result") == 1;
}

bool mayFight(const Player& player) {
    return isClimbing(player) || triesLeft(player) > 0;
}

JsonValue recordOf(const Player& player) {
    JsonValue record =
        JsonObject{{"floor", floorOf(player)}, {"inf_times", triesLeft(player)}, {"cost_sp", kFloorCost}};
    for (const char* key : {"last_inf_floor", "max_floor", "last_inf_result", "last_inf_time"}) {
        record[key] = noted(player, key);
    }
    return record;
}

// Above the last milestone, its row goes on.
Row tierOf(World& world, int floor) {
    const std::vector<Row>& tiers = world.table("uldropbase").rows();
    // Floors 1 to 10 use row 0 and 11 to 20 row 1. Subtracting 1 keeps a milestone floor in the
    // tier that it completes.
    return tiers.at(std::min<std::size_t>((floor - 1) / kFloorsPerMilestone, tiers.size() - 1));
}

Army guardsOf(World& world, int floor) {
    std::vector<int> sids = tierOf(world, floor).numbers("guards");
    world.dice().shuffle(sids);
    // Cutting a shuffled list makes a random draw. The list's own size is among the limits because
    // resize() would otherwise fill it up with sids of 0.
    sids.resize(std::min<std::size_t>(
        {sids.size(), kMaxTeamSize, static_cast<std::size_t>(kFewestGuards + floor / kFloorsPerGuard)}));
    std::vector<JsonValue> guards;
    for (const int sid : sids) guards.push_back(makeEnemy(world, sid, floor, kBaseStrength + floor));
    return drawUp(world, guards);
}

JsonValue initData(Call& call) {
    return JsonObject{{"infstage_data", recordOf(call.player)}};
}

JsonValue buyTry(Call& call) {
    // A try is sold when none is left and no climb is under way, so bought tries cannot pile up.
    require(!mayFight(call.player), kTriesRemain);
    spend(call.player, kTryPrice);
    call.player.count(kTryBought);
    return initData(call);
}

// Guards who were met and left are met again, at no further cost.
JsonValue move(Call& call) {
    Player& player = call.player;
    // Meeting the guards needs a try but does not use it; fightFloor() counts it when the battle
    // starts.
    require(mayFight(player), kNoTriesLeft);
    if (!notesOf(player).has("guards")) {
        spendEnergy(player, kStamina, kFloorCost);
        // The guards are stored in the form the client is shown, and fightFloor() builds its army
        // from the same notes, so the player fights the guards that were met.
        const JsonValue guards = toEnemyData(guardsOf(call.world, floorOf(player)));
        notesOf(player)["guards"] = guards;
    }
    return JsonObject{{"enemy_team", notesOf(player).get("guards")}};
}

void clearFloor(Player& player, Battle& battle) {
    // Read before "cleared" is written, since floorOf() would then give the next floor. Floor 10
    // brings 30 + 6 * 10 = 90 experience and 40 * 10 = 400 coin.
    const int floor = floorOf(player);
    notesOf(player)["cleared"] = floor;
    awardExp(player, battle, kBaseExp + kExpPerFloor * floor);
    awardDrop(player, battle, {kCoin, kCoinPerFloor * floor});
    // Floors climbed again after a fall bring experience and coin, but no second milestone prize.
    if (floor <= noted(player, "max_floor")) return;

    notesOf(player)["max_floor"] = floor;
    if (floor % kFloorsPerMilestone != 0) return;
    const GoodsList prize = parseGoods(tierOf(player.world(), floor), "itemid", "count");
    keepSpoils(player, battle, prize);
    battle.record["battle_bonus"] = toDropObject(prize);
    player.world().broadcast(kBroadcastMilestone, player.name(), floor);
}

// The client also sends the guards, which is not believed.
JsonValue fightFloor(Call& call) {
    Player& player = call.player;
    const JsonValue formation = checkedFormation(player, call.object(0));
    require(notesOf(player).has("guards"), kNoEnemyHere);
    // Must come before "last_inf_result" is written below. The first battle of a climb uses a try,
    // and the battles after a win are part of the same try.
    if (!isClimbing(player)) player.count(kTryUsed);

    Battle battle =
        fight(call.world, armyOf(player, formation), fromEnemyData(notesOf(player).get("guards")));
    if (battle.won) clearFloor(player, battle);
    // Read after clearFloor(), so a floor just won is included.
    const int cleared = noted(player, "cleared");
    JsonValue& notes = notesOf(player);
    // Won or lost, these guards are done with: the next move() draws new ones and charges stamina
    // again.
    notes.erase("guards");
    notes["last_inf_floor"] = cleared;
    notes["last_inf_result"] = battle.won ? 1 : 0;
    notes["last_inf_time"] = call.world.now();
    // A loss falls back to the last milestone: 27 cleared becomes 20, so the next climb starts on
    // floor 21. "last_inf_floor" keeps the 27.
    if (!battle.won) notes["cleared"] = cleared - cleared % kFloorsPerMilestone;

    battle.record["infstage_data"] = JsonObject{{"result", 1}, {"data", recordOf(player)}};
    return battle.record;
}

}  // namespace

void registerTower(Registry& registry) {
    registry.calls["infstage.get_init_data"] = initData;
    registry.calls["infstage.buy_count"] = buyTry;
    registry.calls["infstage.move"] = move;
    registry.calls["infstage.battle"] = fightFloor;
}

}  // namespace tarvo::server
