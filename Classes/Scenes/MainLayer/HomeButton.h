// A button of the home screen's columns that glitters for as long as it is on offer.
#pragma once

#include <string_view>

namespace tarvo {

class Node;

// Shows the button with the effect looping on it, or hides it and ends the effect.
void offerWithEffect(Node& button, bool offered, std::string_view effectId);

}  // namespace tarvo
