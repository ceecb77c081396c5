// Bosses. Each belongs to the player who met it, and keeps its wounds until it falls or flees.
#pragma once

#include "base/JsonValue.h"
#include "server/core/Errors.h"

namespace tarvo::server {

class Player;

inline constexpr int kBossLifetime = 2 * 60 * 60;
inline constexpr int kBossBattleCost = 2;  // challenge points

inline constexpr ErrorCode kBossIsGone{20004};
inline constexpr ErrorCode kNotAFriendsBoss{20005};

bool hasBoss(const Player& owner);
// From a row of "bossbase"; it takes the place of the one that the owner had.
void raiseBoss(Player& owner, int bossId, int level);

// The owner of a living boss that the hunter may fight, which is its own or a friend's; refuses otherwise.
Player& bossOwner(Player& hunter, int ownerUid);

// For the battle scene: "boss" {"bb_id", "owner", "embattle", "embattle_icon"} and "samurai".
JsonValue bossArmyData(const Player& owner);
// For the boss list: "name", "uid" and, while there is one, "boss".
JsonValue bossListEntry(const Player& owner);
// The rewards that wait, by key: each as the boss list shows it, and the "bb_id" whose "bonus" it is.
JsonValue& bossBonuses(Player& player);

// Returns the battle record.
JsonValue fightBoss(Player& hunter, Player& owner, const JsonValue& formation);

}  // namespace tarvo::server
