// The full tour: every menu screen drawn in software, then a hundred battles. A reading runs it as a program
// of its own, so that the peak memory it reads is the tour's, server included, and nothing else's.
#pragma once

#include <string_view>

namespace tarvo::bench {

inline constexpr std::string_view kTourOption = "--tour";

// Plays the tour and prints a line after each battle: "battles resident-kB live-objects", then one with the
// process's own peak: "peak high-water-kB". 0 once it got through.
int tourAlone();

}  // namespace tarvo::bench
