// Reads the rounds of a server's battle record into the actions that the units play.
#pragma once

#include <vector>

#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/GamePlay/BattleTypes.h"

namespace tarvo {

class JsonValue;

inline constexpr int kPlainAttack = -1;  // in place of a skill id

struct ArmyPlace {
    ACTOR_TYPE side = ACTOR_PLAYER;
    int position = 0;

    bool operator==(const ArmyPlace&) const = default;
};

// What the attacker of an action does.
struct ReleaseRecord {
    ArmyPlace attacker;
    int skillId = kPlainAttack;
    bool hasEffect = true;  // a skill without one is only named
};

// What an action does to one of its targets.
struct AffectedRecord {
    ArmyPlace target;
    int hitFlag = 1;  // for a skill: 1 shows its effect, 0 only waits
    int hpChange = 0;
    bool dies = false;
    int hp = 0;
    int maxHp = 0;
    // The replayer fills these in as the blow lands.
    int skillId = kPlainAttack;
    SOLDIER_TYPE attackerType = SOLDIER_FOOTMEN;
};

struct BattleAction {
    ReleaseRecord release;
    std::vector<AffectedRecord> hits;

    bool involves(ArmyPlace place) const;
};

bool isBattleWon(const JsonValue& record);

// Every action of every round, in play order. A malformed round, action or target is logged and left out.
std::vector<BattleAction> readBattleActions(const JsonValue& record);

}  // namespace tarvo
