// What services count with Player::count(), under the names that the achievement and mission tables use.
#pragma once

#include <string_view>

namespace tarvo::server::event {

inline constexpr std::string_view kLogin = "login";         // once a day
inline constexpr std::string_view kStageWin = "stage_win";  // a campaign battle won
inline constexpr std::string_view kArenaFight = "arena_fight";
inline constexpr std::string_view kArenaWin = "arena_win";
inline constexpr std::string_view kBossFight = "boss_fight";
inline constexpr std::string_view kMerge = "merge";
inline constexpr std::string_view kEvolve = "evolve";
inline constexpr std::string_view kForge = "forge";  // a piece of equipment made
inline constexpr std::string_view kGreet = "greet";
inline constexpr std::string_view kExplore = "explore";
inline constexpr std::string_view kDraw = "draw";        // for each general drawn
inline constexpr std::string_view kMission = "mission";  // a daily mission claimed

}  // namespace tarvo::server::event
