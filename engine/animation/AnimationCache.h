// The hierarchical animations that have been read, so that playing one again reads no file.
#pragma once

#include <map>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Service.h"

namespace tarvo {

class AnimationCache final : public Service<AnimationCache> {
public:
    // Null when the files cannot be read.
    AnimationClip* load(const std::string& sheetFile, const std::string& animationFile);
    // Drops those that no sprite plays.
    void removeUnused();

private:
    std::map<std::pair<std::string, std::string>, Ref<AnimationClip>> m_clips;
};

}  // namespace tarvo
