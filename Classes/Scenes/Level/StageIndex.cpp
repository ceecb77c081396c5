/*
 * Reads the player's stage progress from the user data and groups the reached stages by type and
 * chapter, using the stage table. The index is a copy, so it must be built again to take in new
 * progress.
 */
#include "Classes/Scenes/Level/StageIndex.h"

#include <algorithm>

#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"

namespace tarvo {
namespace {

const JsonValue& reachedStages() {
    return DatModule::sharedDatModule().userData.get("stage");
}

}  // namespace

const JsonValue& stageProgress(const std::string& stageId) {
    return reachedStages()[stageId];
}

StageDict indexReachedStages() {
    StageDict index;
    for (const auto& [stageId, progress] : reachedStages().asObject()) {
        const JsonValue& row = getUnitByID(&DatModule::stagelist, stageId);
        // The first stage of a type creates its entry, so types with no reached stage are absent.
        std::vector<StageChapter>& chapters = index[row["stagetype"].parseInt()];
        const std::string& chapterId = row["chapter"].asString();
        auto chapter = std::ranges::find(chapters, chapterId, &StageChapter::id);
        // Inserting can move the vector's storage, so the iterator is taken anew from insert.
        if (chapter == chapters.end()) chapter = chapters.insert(chapter, {chapterId, {}});
        chapter->stageIds.push_back(stageId);
    }
    return index;
}

void logStageDict(const StageDict& index) {
    for (const auto& [type, chapters] : index) {
        Log::debug("type={}", type);
        for (const StageChapter& chapter : chapters) {
            Log::debug("chaptor--{}", chapter.id);
            for (const std::string& stageId : chapter.stageIds) Log::debug("id---{}", stageId);
        }
        Log::debug("----------------------");
    }
}

}  // namespace tarvo
