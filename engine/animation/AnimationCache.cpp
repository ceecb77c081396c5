/*
 * Reads a pair of files on first use and shares the clip from then on. A failed read leaves a null
 * entry, so the next call tries again.
 */
#include "engine/animation/AnimationCache.h"

namespace tarvo {

AnimationClip* AnimationCache::load(const std::string& sheetFile, const std::string& animationFile) {
    auto& clip = m_clips[{sheetFile, animationFile}];
    if (!clip) clip = AnimationClip::read(sheetFile, animationFile);
    return clip;
}

void AnimationCache::removeUnused() {
    // A count of 1 means that only the map still holds the clip.
    std::erase_if(m_clips,
                  [](const auto& entry) { return !entry.second || entry.second->referenceCount() == 1; });
}

}  // namespace tarvo
