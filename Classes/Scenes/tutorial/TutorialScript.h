// What the guide says and points at in each of its steps.
#pragma once

#include <optional>
#include <string_view>

#include "Classes/Constants/TutorialStep.h"
#include "engine/core/Geometry.h"

namespace tarvo {

// Where the guide stands. Above, she is small and leaves the whole menu screen to the player.
enum class GuidePlace { Left, Right, Above, Hidden, Unchanged };

struct StepScript {
    GuidePlace place;
    const char* textKey;
    // The spotlight, or nothing when its control is not on the stage. Null leaves the spotlight as it is.
    std::optional<Rect> (*findSpotlight)();
    // What else the step does.
    void (*prepare)() = nullptr;
    // Picks the text in place of textKey, by what the player met before.
    const char* (*pickText)() = nullptr;
};

// The names by which "tutorialStep.plist" lists the steps.
extern const std::string_view TutorialStepStr[TutorialStep::Count];

// TutorialStep::None for an unknown name.
int getIntStepKey(std::string_view name);
// Null for a number that is no step.
const StepScript* scriptOf(int step);

}  // namespace tarvo
