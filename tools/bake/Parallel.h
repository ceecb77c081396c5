// Spreads independent steps over the machine's cores.
#pragma once

#include <functional>
#include <vector>

namespace tarvo::bake {

// Returns when all have run. The steps must not throw.
void runInParallel(const std::vector<std::function<void()>>& steps);

}  // namespace tarvo::bake
