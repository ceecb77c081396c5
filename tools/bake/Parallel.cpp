/*
 * Threads take steps from one shared counter, so each step runs once.
 */
#include "tools/bake/Parallel.h"

#include <atomic>
#include <thread>

namespace tarvo::bake {

void runInParallel(const std::vector<std::function<void()>>& steps) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto i = next++; i < steps.size(); i = next++) steps[i]();
    };
    std::vector<std::jthread> workers;
    // The calling thread counts as one. If the number of cores is unknown (0), it does everything
    // alone.
    const auto count = std::min<std::size_t>(std::thread::hardware_concurrency(), steps.size());
    while (workers.size() + 1 < count) workers.emplace_back(work);
    work();
}

}  // namespace tarvo::bake
