// Walking a stage: what each step meets, the battles on the way, and clearing it.
#pragma once

#include <vector>

#include "base/JsonValue.h"
#include "server/core/Errors.h"

namespace tarvo::server {

class Player;
class Row;

enum class StepEvent { Nothing = 1, Friend = 2, Treasure = 3, Enemy = 4, Boss = 5 };

inline constexpr ErrorCode kStageIsLocked{20001};
inline constexpr ErrorCode kStepIsAhead{20002};
inline constexpr ErrorCode kNoEnemyHere{20003};

// Steps draw their events from a shuffled deck, so that no walk is all of one kind; a stage's last step is an
// enemy army and draws none. This lays the given events on the deck, the first on top.
void stackEvents(Player& player, const std::vector<StepEvent>& events);

// Returns the step's reply. A step that meets an army is done only once that army is beaten.
JsonValue walkStep(Player& player, const Row& stage, int step);

// Fights the army that this step met, and returns the battle record.
JsonValue fightStep(Player& player, const Row& stage, int step, const JsonValue& formation);

}  // namespace tarvo::server
