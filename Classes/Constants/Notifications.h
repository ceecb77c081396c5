// The names of the game's notifications, and the flags that tell what a reply changed.
#pragma once

#include <bitset>

#include "engine/core/Object.h"

namespace tarvo {

// The tutorial guide also posts the keys of TutorialKey.h, each at the end of its phase.
namespace Notification {

// Posted after a call's delta is merged, with an UpdateFlags.
inline constexpr char UiUpdate[] = "UI_Update_NOTIFI";

inline constexpr char RefreshFriendList[] = "ui_refresh_friendList";

inline constexpr char MarchEnded[] = "stop_go_forward";
inline constexpr char SkillReleased[] = "notification_soldier_release_skill_end";
inline constexpr char SkillSuffered[] = "notifi_soldier_affected_skill_end";
inline constexpr char ShowSkillDesc[] = "notifi_soldier_show_skillDesc";
inline constexpr char RoundsEnded[] = "notifi_gamePlay_endRounds";
inline constexpr char ExpShown[] = "notifi_gamePlay_samuri_showExp_over";
inline constexpr char ShowSamuriInfo[] = "notifi_gamePlay_show_samuri_info";
inline constexpr char HideSamuriInfo[] = "notifi_gamePlay_hide_samuri_info";

}  // namespace Notification

enum UPDATE_FLAG {
    UPDATE_FLAG_CP,  // challenge points rose
    UPDATE_FLAG_SP,  // stamina rose
    UPDATE_FLAG_SP_REGROW,
    UPDATE_FLAG_CP_REGROW,
    UPDATE_FLAG_LEVEL,
    UPDATE_FLAG_EXP,
    UPDATE_FLAG_SAMURAI,
    UPDATE_FLAG_BUY_GOLD,
    UPDATE_FLAG_USER,
    UPDATE_FLAG_COUNT,
};

class UpdateFlags final : public Object {
public:
    bool has(UPDATE_FLAG flag) const { return m_flags[flag]; }
    void set(UPDATE_FLAG flag, bool value = true) { m_flags[flag] = value; }

private:
    std::bitset<UPDATE_FLAG_COUNT> m_flags;
};

}  // namespace tarvo
