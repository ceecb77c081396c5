// Knows what each step of the tutorial guide asks of the player, and tells when that can no longer be done.
#pragma once

#include <string>

namespace tarvo::drive {

// Empty while the guide shows no step, or while the step's action can still be done on the screen on show;
// otherwise what stands in its way. The screen's state is read, not touched.
std::string whyTheStepCannotBeDone();

// The guide is up with a step of its own, which then decides what the player may touch.
bool isTutorialGuiding();

}  // namespace tarvo::drive
