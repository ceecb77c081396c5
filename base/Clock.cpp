/*
 * Reads the system and steady clocks, or one shared count of microseconds while stepping is on.
 * Wall time and intervals then come from the same count, so they move together.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace tarvo::Clock {
namespace {

constexpr std::int64_t kPerSecond = 1'000'000;

std::atomic<bool> g_stepped = false;
std::atomic<std::int64_t> g_steppedTime = 0;

template <class Source>
std::int64_t read() {
    // Whichever clock was asked for, the stepped time answers.
    if (g_stepped) return g_steppedTime;
    return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t microseconds() {
    return read<std::chrono::system_clock>();
}

int seconds() {
    return static_cast<int>(microseconds() / kPerSecond);
}

double steadySeconds() {
    return static_cast<double>(read<std::chrono::steady_clock>()) / kPerSecond;
}

void useStepped(std::int64_t startSeconds) {
    // Stored before the flag, so that a thread which sees stepping turned on also finds the start
    // time.
    g_steppedTime = startSeconds * kPerSecond;
    g_stepped = true;
}

void advance(double seconds) {
    // Rounds to the nearest microsecond; 0.25 adds 250,000.
    g_steppedTime += std::llround(seconds * kPerSecond);
}

void useReal() {
    g_stepped = false;
}

}  // namespace tarvo::Clock
