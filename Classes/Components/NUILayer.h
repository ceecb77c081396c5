// A modal layer: nothing behind it is touched while it is on the stage.
#pragma once

#include "Classes/Constants/TouchPriority.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class NUILayer final : public LayoutLayer {
    void onLayoutLoaded() override { swallowTouchesAt(TouchPriority::Popup); }
};

}  // namespace tarvo
