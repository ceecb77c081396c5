// Armies and the battle between two of them, for every kind of battle call.
#pragma once

#include <vector>

#include "base/JsonValue.h"
#include "server/rules/Goods.h"

namespace tarvo::server {

class Player;
class World;

struct Army {
    JsonValue formation;  // position -> key, or "0"
    JsonValue generals;   // key -> record; one with "max_hp" may have less "hp" than that
};

// The player's generals in a formation that is stored, or that checkedFormation() has passed.
Army armyOf(const Player& player, const JsonValue& formation);

// A general of nobody's, evolved as far as the level takes, with those percentages of its health and of its
// other values.
JsonValue makeEnemy(World& world, int sid, int level, int strength, int health);
inline JsonValue makeEnemy(World& world, int sid, int level, int strength = 100) {
    return makeEnemy(world, sid, level, strength, strength);
}
// Up to six of them: foot and cavalry take the front, the others the back, the first of each the middle.
Army drawUp(World& world, const std::vector<JsonValue>& enemies);

// An enemy army as the client is shown it: position -> record with "id", which is 0 for an empty position.
JsonValue toEnemyData(const Army& army);
Army fromEnemyData(const JsonValue& enemyData);

struct Battle {
    bool won = false;
    JsonValue record;  // the reply's "data": "run", "player", "opp" and "result"
    Army enemy;        // with the "hp" that it has left
};

// Changes no player; the rewards are the caller's to give.
Battle fight(World& world, const Army& own, Army enemy);

// These give a reward and note it in the record. A drop is one kind of thing, as its popup shows no more.
// A battle once fought stands: a spoil that finds no room in the pack or the roster waits in the reward box,
// and one that finds none there either is noted under "bonus_detail" "boxed" or "lost", for the result to
// tell.
void keepSpoils(Player& player, Battle& battle, const GoodsList& spoils);
void awardExp(Player& player, Battle& battle, int expForEachGeneral);
void awardDrop(Player& player, Battle& battle, Goods drop);
void awardClearing(Player& player, Battle& battle, const GoodsList& award);

}  // namespace tarvo::server
