// A button of the home screen's columns that glitters for as long as it is on offer.
#pragma once

#include <string_view>

namespace tarvo {

class Node;

// The effect loops on the button; a second call adds no second one.
void showWithEffect(Node& button, std::string_view effectId);
void hideWithEffect(Node& button);

}  // namespace tarvo
