// The numbers that the parts of the battle scene share.
#pragma once

namespace tarvo {

// What a step has met. The server deals all but the last.
enum BATTLE_EVENT_TYPE : int {
    BATTLE_EVENT_UNSET = 0,
    BATTLE_EVENT_NONE,
    BATTLE_EVENT_FRIEND,
    BATTLE_EVENT_TREASURE,
    BATTLE_EVENT_ENEMY,
    BATTLE_EVENT_BOSS,
    BATTLE_EVENT_PVP,
};

// The state of an army and of each of its units.
enum PLAYER_STATE : int {
    PLAYER_STATE_IDLE = 1,
    PLAYER_STATE_MARCH,
    PLAYER_STATE_BATTLE,
    PLAYER_STATE_AFTER_BATTLE,
    PLAYER_STATE_TREASURE,
    PLAYER_STATE_FRIEND,
    PLAYER_STATE_MARCH_IN,
    PLAYER_STATE_PVP_WAIT,
};

enum ACTOR_TYPE : int { ACTOR_PLAYER = 1, ACTOR_ENEMY };

// A march is this long for the scenery, the army and whatever comes to meet it.
inline constexpr float kMarchSeconds = 3;

// The z order and tag of each child of the battle scene.
namespace BattleLayer {
inline constexpr int Background = 0;
inline constexpr int Player = 1;
inline constexpr int Opponent = 2;
inline constexpr int FieldEffect = 3;
inline constexpr int Hud = 4;
inline constexpr int Parser = 6;
}  // namespace BattleLayer

}  // namespace tarvo
