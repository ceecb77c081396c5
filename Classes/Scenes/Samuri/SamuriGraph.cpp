/*
 * Draws four growth values as a filled diamond around the middle of the layer, each corner lying
 * as far out as its value's share of the full growth.
 */
#include "Classes/Scenes/Samuri/SamuriGraph.h"

#include <algorithm>

#include "engine/scene/DrawNode.h"

namespace tarvo {
namespace {

// The growth at which a corner reaches the chart's edge.
constexpr int kFullGrowth = 100;
constexpr int kFullHpGrowth = 200;
constexpr Color kFill{0, 255, 0};

float share(int growth, int full) {
    // Growth beyond the full value stops at the edge: 150 of 100 gives 1, while an HP growth of
    // 100 of 200 gives 0.5.
    return static_cast<float>(std::min(growth, full)) / static_cast<float>(full);
}

}  // namespace

void SamuriGraph::setCoordinate(int atk, int def, int intel, int hp) {
    const Point middle = size().center();
    auto* diamond = create<DrawNode>();
    diamond->drawPolygon({middle - Point{middle.x * share(atk, kFullGrowth), 0},
                          middle + Point{0, middle.y * share(intel, kFullGrowth)},
                          middle + Point{middle.x * share(def, kFullGrowth), 0},
                          middle - Point{0, middle.y * share(hp, kFullHpGrowth)}},
                         kFill);
    // The previous diamond goes first, or the two would overlap.
    removeAllChildren();
    addChild(diamond);
}

}  // namespace tarvo
