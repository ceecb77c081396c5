// Every menu screen must open in five of its own software-drawn frames' time; the table shows the slowest.
#include <fmt/core.h>

#include <chrono>

#include "Classes/Manager/Screens.h"
#include "bench/Hub.h"

namespace tarvo::bench {
namespace {

constexpr int kOpenings = 3;
constexpr int kFrames = 10;
constexpr double kFramesToOpen = 5;

// Of `step`, with `before` done untimed ahead of each.
template <class Step>
double bestMilliseconds(
    int times, const Step& step, const std::function<void()>& before = [] {}) {
    using Clock = std::chrono::steady_clock;
    // Infinity gives way to the first time measured; with `times` at 0 it would be returned as it
    // is.
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < times; ++i) {
        before();
        const auto start = Clock::now();
        step();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

Measure slowestScreen() {
    Hub hub([](JsonValue&) {});
    // 0 over 1 is a ratio of 0, so the first screen whose opening takes any time replaces it.
    Measure slowest{.value = 0, .referenceValue = 1};
    for (const auto& menu : gameScreens().menus) {
        const LAYER_ID id = menu.first;
        if (id == LAYER_ID_MAIN) continue;
        // Going back to the main screen untimed makes each opening start from the same place.
        const double opening = bestMilliseconds(
            kOpenings, [&hub, id] { hub.goTo(id); }, [&hub] { hub.goTo(LAYER_ID_MAIN); });
        hub.goTo(id);
        const double frame = bestMilliseconds(kFrames, [&hub] { hub.frame(); });
        // Screens are ranked by how many of their own frames an opening takes: 40 ms against a 10
        // ms frame is 4 and beats 60 ms against a 20 ms frame, which is 3. A tie keeps the earlier
        // screen.
        if (opening / frame <= slowest.value / slowest.referenceValue) continue;
        slowest = {fmt::format("opening the slowest menu screen, {}", LayerName[id / kLayerIdStep]), opening,
                   "a software-drawn frame of it", frame, "ms"};
    }
    return slowest;
}

const Reading kSlowest("opening the slowest menu screen", slowestScreen, kFramesToOpen);

}  // namespace
}  // namespace tarvo::bench
