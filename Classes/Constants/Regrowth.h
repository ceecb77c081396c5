// The seconds in which one point grows back.
#pragma once

namespace tarvo {

inline constexpr int kStaminaPeriod = 180;
inline constexpr int kChallengePeriod = 300;

}  // namespace tarvo
