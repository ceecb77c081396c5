// The two kinds of points that grow back with time, as the player record holds them.
#pragma once

#include <string_view>

namespace tarvo::server {

// The members of "user" that hold one kind. The value's name is also the "use" of its recovery items.
struct Energy {
    std::string_view value;
    std::string_view limit;
    std::string_view regrowTime;
    int secondsPerPoint;
};

inline constexpr Energy kStamina{"sp", "spmax", "last_sp_regrow_time", 180};
inline constexpr Energy kChallengePoints{"cp", "cpmax", "last_cp_regrow_time", 300};
inline constexpr Energy kEnergies[] = {kStamina, kChallengePoints};

}  // namespace tarvo::server
