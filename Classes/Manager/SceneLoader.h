// Prepares a scene: releases the other kinds' sheets, then loads its own, one at a time and off the frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Constants/SceneId.h"
#include "engine/core/Object.h"

namespace tarvo {

// Works from its creation on. Dropping it cancels it, a load in flight included.
class SceneLoader final : public Object {
public:
    SceneLoader(SCENE_ID from, SCENE_ID to, std::function<void()> onReady);
    ~SceneLoader() override;
    bool init() override;

private:
    void tick();
    void releaseOthers() const;
    void loadTexture(const std::string& sheet);
    void increaseAssetLoadCount();

    SCENE_ID m_from;
    SCENE_ID m_to;
    std::function<void()> m_onReady;
    std::vector<std::string> m_sheets;
    // Step 0 releases; step i loads the texture of sheet i - 1.
    std::size_t m_step = 0;
    bool m_busy = false;
    bool m_done = false;
};

}  // namespace tarvo
