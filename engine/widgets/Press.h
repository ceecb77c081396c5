// What buttons and menus share about a finger that is held on them.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tarvo {

// Whether the finger has travelled so far that it moves a list around the node and no longer presses it.
bool hasBecomeScrolling(const Node& node, const Touch& touch);

// Makes the node sink about its middle. Only its drawing uses this, so its scale and touch area stay.
Affine pressedLook(const Node& node, const Affine& parentToWorld);

}  // namespace tarvo
