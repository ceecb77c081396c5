// The show of a card draw: the cards are dealt face down on an ellipse and turned over, the last in the
// middle.
#pragma once

#include <string>
#include <vector>

#include "Classes/Utilites/Effects.h"

namespace tarvo {

class NUIEffectsView;

// Fills the view. False when none of its effects could be built, so that `onEnd` will never be called.
bool playDrawShow(NUIEffectsView& view, const std::vector<std::string>& uids, const EffectCallback& onEnd);

}  // namespace tarvo
