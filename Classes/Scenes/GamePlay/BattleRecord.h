// Reads the rounds of a server's battle record into the actions that the units play.
#pragma once

#include <vector>

#include "Classes/Scenes/GamePlay/BattleTypes.h"

namespace tarvo {

class JsonValue;

inline constexpr int kPlainAttack = -1;  // in place of a skill id

struct ArmyPlace {
    ACTOR_TYPE side = ACTOR_PLAYER;
    int position = 0;
};

// What an action does to one of its targets.
struct AffectedRecord {
    ArmyPlace target;
    int hitFlag = 1;  // for a skill: 1 shows its effect, 0 only waits
    int hpChange = 0;
    bool dies = false;
    int hp = 0;
    int maxHp = 0;
};

struct BattleAction {
    ArmyPlace attacker;
    int skillId = kPlainAttack;
    std::vector<AffectedRecord> hits;
};

// Every action of every round, in play order. A malformed round, action or target is logged and left out.
std::vector<BattleAction> readBattleActions(const JsonValue& record);

}  // namespace tarvo
