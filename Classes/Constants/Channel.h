// The publishing channel that this edition is built for.
#pragma once

namespace tarvo {

inline constexpr char kChannelId[] = "melka_plat";
// The Java class that holds the channel's SDK.
inline constexpr char kChannelClass[] = "com/orvex/TarvoQV/Tarvo";

}  // namespace tarvo
