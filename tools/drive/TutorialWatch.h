// Knows what each step of the tutorial guide asks of the player, and tells when that can no longer be done.
#pragma once

#include <optional>
#include <string>

namespace tarvo::drive {

// Nothing while the guide shows no step that asks for an action on the screen on show. Otherwise empty while
// that action can still be done, or what stands in its way. The screen's state is read, not touched.
std::optional<std::string> whyTheStepCannotBeDone();

// The guide is up with a step of its own, which then decides what the player may touch.
bool isTutorialGuiding();

}  // namespace tarvo::drive
