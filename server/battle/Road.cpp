/*
 * Runs the walk along a stage, where one call takes a step and a second fights the enemy met on
 * it. walkStep() checks the step, takes its cost, draws an event and answers it through meet(); an
 * enemy army waits in the hidden "encounter" for fightStep(). Peaceful events and bosses move the
 * progress on at once, an army only once it is beaten. The last step of a stage holds an army each
 * time, and beating it clears the stage and unlocks others.
 */
#include "server/battle/Road.h"

#include <algorithm>

#include "server/battle/Armies.h"
#include "server/battle/Bosses.h"
#include "server/core/World.h"
#include "server/rules/Energy.h"
#include "server/rules/Events.h"
#include "server/rules/Friends.h"
#include "server/rules/Players.h"

namespace tarvo::server {
namespace {

// Sixteen cards, seven of them enemies. As cards are drawn without being put back, a full deck
// deals each event exactly as often as its number says, whatever the shuffle.
constexpr std::pair<StepEvent, int> kDeck[] = {
    {StepEvent::Nothing, 2}, {StepEvent::Friend, 2}, {StepEvent::Treasure, 4},
    {StepEvent::Enemy, 7},   {StepEvent::Boss, 1},
};

constexpr int kPlayerExpPerStamina = 10;
constexpr int kFirstLevelWithBosses = 4;
constexpr int kBroadcastBossMet = 5;
constexpr int kStatusCleared = 1;

constexpr double kGeneralDropChance = 0.15;
constexpr double kItemDropChance = 0.3;
constexpr int kCoinsAtLeast = 200;
constexpr int kCoinsPerLevel = 40;
constexpr int kPursesForClearing = 3;

JsonValue& progressOn(Player& player, const Row& stage) {
    // Checked before the lookup below, which could otherwise add an entry for a stage that the
    // player has not unlocked.
    require(player.tree.get("stage").has(stage.text("id")), kStageIsLocked);
    return player.tree["stage"][stage.text("id")];
}

bool isLast(const Row& stage, int step) {
    return step == stage.number("block");
}

StepEvent drawEvent(Player& player) {
    JsonArray& deck = player.hidden["events"].makeArray();
    // The deck is kept with the player and refilled only when it runs out, so a run of luck in one
    // call is balanced by later ones.
    if (deck.empty()) {
        for (const auto& [event, cards] : kDeck) deck.insert(deck.end(), cards, static_cast<int>(event));
        player.world().dice().shuffle(deck);
    }
    const auto event = static_cast<StepEvent>(deck.front().asInt());
    deck.erase(deck.begin());
    return event;
}

Goods purse(const Row& stage, int purses = 1) {
    // At stage level 5 a purse holds 200 + 40 * 5 = 400 coins, and the three for clearing 1200.
    return {kCoin, purses * (kCoinsAtLeast + kCoinsPerLevel * stage.number("stagelevel"))};
}

Army dealArmy(World& world, const Row& stage, int step) {
    std::vector<int> sids;
    if (isLast(stage, step)) {
        sids = stage.numbers("guards");
        // A 0 in the list is no guard. The boss goes in first because drawUp() places in order,
        // which gives him the middle of his row.
        std::erase(sids, 0);
        sids.insert(sids.begin(), stage.number("lastbossid"));
    } else {
        const std::vector<int> troops = stage.numbers("troops");
        sids.resize(world.dice().between(stage.number("armymin"), stage.number("armysize")));
        // Each soldier is picked on its own, so the same one may appear more than once.
        for (int& sid : sids) sid = world.dice().pick(troops);
    }
    std::vector<JsonValue> enemies;
    for (const int sid : sids) {
        enemies.push_back(makeEnemy(world, sid, stage.number("stagelevel"), stage.number("strength"),
                                    stage.number("health")));
    }
    return drawUp(world, enemies);
}

JsonValue meeting(StepEvent event, JsonValue details = {}) {
    details["event"] = static_cast<int>(event);
    return details;
}

JsonValue meetTraveller(Player& player) {
    World& world = player.world();
    Directory directory = world.directory();
    // Asks for two in case one of them is the player, who is then struck out; with nobody left the
    // step is uneventful.
    std::vector<int> uids = directory.ranking(world.dice().between(1, directory.rankedCount()), 2);
    std::erase(uids, player.uid());
    if (uids.empty()) return meeting(StepEvent::Nothing);

    JsonValue traveller = friendEntry(player, world.player(uids.front()));
    traveller["uid"] = std::to_string(uids.front());
    return meeting(StepEvent::Friend, JsonObject{{"friend_info", JsonArray(1, traveller)}});
}

JsonValue findTreasure(Player& player, const Row& stage) {
    const bool isItem = player.world().dice().chance(kItemDropChance);
    const Goods treasure = isItem ? Goods{stage.number("targetid2"), 1} : purse(stage);
    grant(player, treasure);
    JsonValue details;
    details["bonus_detail"]["drop"] = toDropObject({treasure});
    return meeting(StepEvent::Treasure, details);
}

JsonValue meetArmy(Player& player, const Row& stage, int step) {
    const JsonValue enemy = toEnemyData(dealArmy(player.world(), stage, step));
    // The army is stored just as it is shown, so the fight is against what the client has seen.
    player.hidden["encounter"] = JsonObject{{"stage", stage.id()}, {"step", step}, {"enemy", enemy}};
    return meeting(StepEvent::Enemy, JsonObject{{"enemy_data", enemy}});
}

// A boss that still lives is met again, wounds and all.
JsonValue meetBoss(Player& player, const Row& stage) {
    // The boss card is used up all the same, with a treasure in its place.
    if (player.level() < kFirstLevelWithBosses) return findTreasure(player, stage);
    if (!hasBoss(player)) {
        raiseBoss(player, stage.number("bossid"), stage.number("stagelevel"));
        player.world().broadcast(kBroadcastBossMet, player.name());
    }
    return meeting(StepEvent::Boss, JsonObject{{"enemy_data", bossArmyData(player)}});
}

JsonValue meet(StepEvent event, Player& player, const Row& stage, int step) {
    switch (event) {
        case StepEvent::Friend: return meetTraveller(player);
        case StepEvent::Treasure: return findTreasure(player, stage);
        case StepEvent::Enemy: return meetArmy(player, stage, step);
        case StepEvent::Boss: return meetBoss(player, stage);
        default: return meeting(StepEvent::Nothing);
    }
}

std::optional<Goods> rollDrop(Random& dice, const Row& stage) {
    // The second roll is made only after the first fails: 15 percent for a general, 0.85 * 30 =
    // 25.5 for an item, and 59.5 for nothing.
    if (dice.chance(kGeneralDropChance)) return Goods{stage.number("targetid1"), 1};
    if (dice.chance(kItemDropChance)) return Goods{stage.number("targetid2"), 1};
    return std::nullopt;
}

GoodsList clearingAward(Player& player, const Row& stage) {
    // The first clearing pays the award of the stage's row; later ones pay purses and perhaps a
    // drop.
    if (progressOn(player, stage).get("status") != kStatusCleared) return parseGoods(stage.text("award"));
    GoodsList award{purse(stage, kPursesForClearing)};
    if (const auto drop = rollDrop(player.world().dice(), stage)) award.push_back(*drop);
    return award;
}

void clearStage(Player& player, const Row& stage, Battle& battle) {
    // Comes before the status is set, as clearingAward() tells a first clearing by it.
    awardClearing(player, battle, clearingAward(player, stage));
    progressOn(player, stage)["status"] = kStatusCleared;
    for (const int next : stage.numbers("unlocks")) {
        const std::string key = std::to_string(next);
        // A 0 names no stage, and one already unlocked keeps its progress.
        if (next == 0 || player.tree.get("stage").has(key)) continue;
        player.tree["stage"][key] = JsonObject{{"step", 0}, {"status", 0}};
    }
}

}  // namespace

void stackEvents(Player& player, const std::vector<StepEvent>& events) {
    JsonArray& deck = player.hidden["events"].makeArray();
    auto place = deck.begin();
    // Each insertion may move the array, so the place is taken anew from its result. Stacking an
    // enemy and a boss on a treasure leaves them in that order: enemy, boss, treasure.
    for (const StepEvent event : events) place = deck.insert(place, static_cast<int>(event)) + 1;
}

JsonValue walkStep(Player& player, const Row& stage, int step) {
    // An earlier step may be walked again: a client that lost a reply sends its step twice.
    const int done = progressOn(player, stage).get("step").asInt();
    // In a stage of 5 steps with 2 done, steps 1 to 3 are open. With all 5 done only step 1 is,
    // and walking it starts the stage over.
    require(step >= 1 && step <= (done < stage.number("block") ? done + 1 : 1), kStepIsAhead);
    spendEnergy(player, kStamina, stage.number("persp"));
    addPlayerExp(player, kPlayerExpPerStamina * stage.number("persp"));
    // An army left standing is gone with the next step and cannot be fought later.
    player.hidden.erase("encounter");

    const StepEvent event = isLast(stage, step) ? StepEvent::Enemy : drawEvent(player);
    // An enemy on step 3 leaves the progress at 2, so that the way to step 4 stays closed until
    // fightStep() records the win.
    progressOn(player, stage)["step"] = event == StepEvent::Enemy ? step - 1 : step;
    return meet(event, player, stage, step);
}

JsonValue fightStep(Player& player, const Row& stage, int step, const JsonValue& formation) {
    const JsonValue encounter = player.hidden.get("encounter");
    // The fight must be for the stage and step where the army was met; with no encounter stored it
    // is refused too.
    require(encounter["stage"] == stage.id() && encounter["step"] == step, kNoEnemyHere);
    // Removed before the fight, whose army comes from the copy above. One encounter gives one
    // fight, and after a defeat the step has to be walked again.
    player.hidden.erase("encounter");

    Battle battle = fight(player.world(), armyOf(player, formation), fromEnemyData(encounter["enemy"]));
    if (!battle.won) return battle.record;

    player.count(event::kStageWin);
    progressOn(player, stage)["step"] = step;
    awardExp(player, battle, stage.number("exp"));
    if (isLast(stage, step)) {
        clearStage(player, stage, battle);
    } else if (const auto drop = rollDrop(player.world().dice(), stage)) {
        awardDrop(player, battle, *drop);
    }
    return battle.record;
}

}  // namespace tarvo::server
