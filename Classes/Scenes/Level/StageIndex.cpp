#include "Classes/Scenes/Level/StageIndex.h"

#include <algorithm>

#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {
namespace {

const JsonValue& reachedStages() {
    return DatModule::sharedDatModule().userData.get("stage");
}

}  // namespace

const JsonValue& stageProgress(const std::string& stageId) {
    return reachedStages()[stageId];
}

std::vector<StageChapter> reachedChapters(int stageType) {
    std::vector<StageChapter> chapters;
    for (const auto& [stageId, progress] : reachedStages().asObject()) {
        const JsonValue& row = getUnitByID(&DatModule::stagelist, stageId);
        if (row["stagetype"].parseInt() != stageType) continue;
        const std::string& chapterId = row["chapter"].asString();
        auto chapter = std::ranges::find(chapters, chapterId, &StageChapter::id);
        if (chapter == chapters.end()) chapter = chapters.insert(chapter, {chapterId, {}});
        chapter->stageIds.push_back(stageId);
    }
    return chapters;
}

}  // namespace tarvo
