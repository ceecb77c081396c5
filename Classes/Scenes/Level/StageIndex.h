// The stages that the player has reached, grouped as the stage list pages through them.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

struct StageChapter {
    std::string id;
    std::vector<std::string> stageIds;
};

// The player's "step" and "status" on a stage; null for one not reached.
const JsonValue& stageProgress(const std::string& stageId);

// The chapters of one stage type, each in the place of its first stage. Stage ids are ordered as texts.
std::vector<StageChapter> reachedChapters(int stageType);

}  // namespace tarvo
