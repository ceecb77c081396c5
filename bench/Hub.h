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

    // Up to the screen's first picture.
    void goTo(LAYER_ID screen);
    // Each iteration is a frame in which that table view has moved on.
    void keepScrolling(benchmark::State& state, std::string_view selector);
};

// A screen may take five of its own frames' time to open.
Figure opening(const std::string& name, LAYER_ID screen, const Stocking& stock);

}  // namespace tarvo::bench
