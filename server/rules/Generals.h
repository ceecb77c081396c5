// Generals' records: their values, experience and equipment.
#pragma once

#include <string>
#include <string_view>

#include "base/JsonValue.h"

namespace tarvo::server {

class Player;
class World;

// What a formation's position, "embattle_icon" and "skext" hold when they are empty.
inline constexpr std::string_view kNobody = "0";

// value = (base + growth * (level - 1) / levelsPerGrowth), 15% more for each evolution rank, plus equipment.
struct Stat {
    std::string_view value;   // member of the record, and column of "itembase"
    std::string_view growth;  // member of the record
    int levelsPerGrowth;
};

// In the order of the stone types.
inline constexpr Stat kStats[] = {
    {"atk", "gatk", 4}, {"def", "gdef", 4}, {"int", "gint", 4}, {"hp", "ghp", 2}};

// A record that belongs to nobody, such as an enemy's. Level and rank are cut to what the general can reach.
JsonValue makeGeneral(World& world, int sid, int level = 1, int evorank = 0);

int roomForGenerals(const Player& player);
// Returns the new uid, room or no room; grant() minds the limit. Notes the sid in hidden["collected"].
std::string addGeneral(Player& player, int sid, int level = 1, int evorank = 0);
// Its equipment goes back to the pack. The general must be in no team.
void removeGeneral(Player& player, const std::string& uid);

// Call it after changing a record's level, rank or growth.
void updateValues(Player& player, std::string_view uid);
// Raises the level as far as the general's limit; experience past that is lost.
void addGeneralExp(Player& player, std::string_view uid, int exp);

// The stack must be equipment that nobody wears.
void equip(Player& player, std::string_view uid, std::string_view stackKey);
void unequip(Player& player, std::string_view uid);

}  // namespace tarvo::server
