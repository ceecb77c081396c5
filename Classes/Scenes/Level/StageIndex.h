// The stages that the player has reached, grouped as the stage list pages through them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

struct StageChapter {
    std::string id;
    std::vector<std::string> stageIds;
};

// Stage type -> its chapters.
using StageDict = std::map<int, std::vector<StageChapter>>;

// The player's "step" and "status" on a stage; null for one not reached.
const JsonValue& stageProgress(const std::string& stageId);

// Each chapter stands in the place of its first stage. Stage ids are ordered as texts.
StageDict indexReachedStages();
void logStageDict(const StageDict& index);

}  // namespace tarvo
