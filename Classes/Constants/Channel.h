// The publishing channel that this edition is built for.
#pragma once

namespace tarvo {

inline constexpr char kChannelId[] = "melka_plat";

}  // namespace tarvo
