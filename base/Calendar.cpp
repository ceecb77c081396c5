#include "base/Calendar.h"

#include <ctime>

namespace tarvo {
namespace {

// What a clock on the wall has counted since 1970.
std::time_t wallSeconds(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return time + local.tm_gmtoff;
}

}  // namespace

int localDay(int time) {
    return static_cast<int>(wallSeconds(time) / kSecondsPerDay);
}

int secondsToMidnight(int time) {
    return kSecondsPerDay - static_cast<int>(wallSeconds(time) % kSecondsPerDay);
}

}  // namespace tarvo
