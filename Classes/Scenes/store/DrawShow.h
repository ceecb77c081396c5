// The show of a card draw: cards dealt face down on an ellipse, the last in its middle, and turned over.
#pragma once

#include <string>
#include <vector>

#include "Classes/Utilites/Effects.h"

namespace tarvo {

class NUIEffectsView;

// Fills the view. False when none of its effects could be built, so that `onEnd` will never be called.
bool playDrawShow(NUIEffectsView& view, const std::vector<std::string>& uids, const EffectCallback& onEnd);

}  // namespace tarvo
