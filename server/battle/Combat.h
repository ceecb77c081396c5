// The rules of a fight, as a pure function of two sides and the dice.
#pragma once

#include <vector>

#include "base/JsonValue.h"

namespace tarvo {
class Random;
}

namespace tarvo::server {

// Cavalry rides down foot, foot closes in on archers, and archers shoot down cavalry.
enum class Troop { Foot = 1, Cavalry = 2, Archer = 3, Other = 4 };

enum class Reach { OneFoe, RowOfFoes, AllFoes, WeakestAlly, AllAllies };

// As it stands, a plain attack.
struct Move {
    int skillId = -1;
    Reach reach = Reach::OneFoe;
    bool byWisdom = false;
    int power = 100;  // percent of the user's attack or wisdom
    int chance = 0;   // percent of turns
};

struct Fighter {
    int position = 1;  // 1 to 3 are the front row; 4 stands behind 1, and so on
    Troop troop = Troop::Other;
    int attack = 0;
    int defence = 0;
    int wisdom = 0;
    int hp = 0;
    int maxHp = 0;
    std::vector<Move> skills;
};

// In the order of their positions.
using Side = std::vector<Fighter>;

// Everyone acts once in a round. Attackers who have not won by then have lost.
inline constexpr int kRoundLimit = 12;

struct Combat {
    bool won = false;
    JsonArray run;   // an entry for each turn, as the client replays it
    Side defenders;  // as the fight left them
};

Combat resolveCombat(Side attackers, Side defenders, Random& dice);

}  // namespace tarvo::server
