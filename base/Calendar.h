// Days as this machine's time zone counts them, so that the game and its server agree on midnight.
#pragma once

namespace tarvo {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

// Both take seconds since 1970. Days count from 1 January 1970.
int localDay(int time);
int secondsToMidnight(int time);

}  // namespace tarvo
