// A frame at the hub: as fast as SDL drawing the same vertices, and, when nothing happens, without
// allocating.
#include <algorithm>

#include "bench/Allocations.h"
#include "bench/Hub.h"
#include "bench/Replay.h"

namespace tarvo::bench {
namespace {

constexpr int kSettlingFrames = 30;
constexpr int kCountedFrames = 101;

// Stocks nothing, and needs no arguments to be constructed.
struct IdleHub : Hub {
    IdleHub() : Hub([](JsonValue&) {}) {}
};

Measure idleAllocations() {
    const std::optional<std::size_t> counting = allocationsSoFar();
    if (!counting) throw std::runtime_error("allocations are not counted in this build");
    IdleHub hub;
    const Window window;
    if (!Renderer::shared().useWindow(window.get())) throw std::runtime_error(SDL_GetError());
    // These frames are not counted, so allocations left over from starting up do not reach the
    // median.
    for (int i = 0; i < kSettlingFrames; ++i) hub.frame();
    std::vector<std::size_t> counts;
    for (int i = 0; i < kCountedFrames; ++i) {
        const std::size_t before = *allocationsSoFar();
        hub.frame();
        // The difference is taken before the list grows, and the next reading comes after, so the
        // list's own allocations are never counted.
        counts.push_back(*allocationsSoFar() - before);
    }
    // Only the middle element needs its sorted place: index 50 of 101, with 50 counts on either
    // side. A few odd frames cannot shift it much.
    std::nth_element(counts.begin(), counts.begin() + kCountedFrames / 2, counts.end());
    return {"allocations in the median frame of an idle hub", static_cast<double>(counts[kCountedFrames / 2]),
            "one allocation", 1, ""};
}

const Figure kHubFrame = againstSdlAlone<IdleHub>("a frame at the hub, drawn by SDL");
// A limit of 0 times the reference of 1 allows no allocation at all in the median frame.
const Reading kIdle("allocations in the median frame of an idle hub", idleAllocations, 0);

}  // namespace
}  // namespace tarvo::bench
