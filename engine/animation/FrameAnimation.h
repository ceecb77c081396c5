// The action that shows a list of frames on a sprite, one after another.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace tarvo {

class Action;
class SpriteFrame;

using SpriteFrames = std::vector<Ref<SpriteFrame>>;

namespace Act {

// The last frame stays.
Action* animate(SpriteFrames frames, float secondsPerFrame);

}  // namespace Act
}  // namespace tarvo
