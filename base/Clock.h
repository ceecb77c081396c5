// The one source of the time: the real clock, or a stepped one that a game and its server share in tests.
#pragma once

#include <cstdint>

namespace tarvo::Clock {

// Since 1970. Safe to read from any thread.
std::int64_t microseconds();
// Whole seconds, in the width that the protocol carries.
int seconds();
// Seconds from an arbitrary start that never run backwards; for measuring intervals.
double steadySeconds();

// Stops the clock at that moment; from then on only advance() moves it.
void useStepped(std::int64_t startSeconds);
void advance(double seconds);
void useReal();

}  // namespace tarvo::Clock
