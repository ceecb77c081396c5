// Counts what this program allocates with operator new. Not under the sanitizers, which count for themselves.
#pragma once

#include <cstddef>
#include <optional>

namespace tarvo::bench {

// Since the program started; nothing where the count is not kept.
std::optional<std::size_t> allocationsSoFar();

}  // namespace tarvo::bench
