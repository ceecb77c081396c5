// The veteran at the hub, with every frame drawn in software, and the figure of opening a menu screen there.
#pragma once

#include "bench/Figure.h"
#include "tools/drive/Driver.h"

namespace tarvo::bench {

// Adds to the player's data, on the client only.
using Stocking = std::function<void(JsonValue& player)>;

class Hub : public drive::Driver {
public:
    explicit Hub(const Stocking& stock);

    // Gives the player on the server the same and logs in again, for a figure that calls the server about it.
    void stockServerToo(const Stocking& stock);
    // Up to the screen's first picture.
    void goTo(LAYER_ID screen);
    // Each iteration is a frame in which that table view has moved on.
    void keepScrolling(benchmark::State& state, std::string_view selector);
};

// A screen may take five of its own frames' time to open.
inline constexpr double kFramesToOpen = 5;
Figure opening(const std::string& name, LAYER_ID screen, const Stocking& stock);
// Each turn draws a frame of that screen in software.
Workload drawnFrameOf(LAYER_ID screen, const Stocking& stock);

}  // namespace tarvo::bench
