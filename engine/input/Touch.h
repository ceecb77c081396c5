// One finger on the screen, in world points.
#pragma once

#include "engine/core/Geometry.h"

namespace tarvo {

struct Touch {
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

}  // namespace tarvo
