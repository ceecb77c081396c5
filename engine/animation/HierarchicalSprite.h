// Shows a hierarchical animation around its position; it has no size of its own.
//     if (auto* smoke = create<HierarchicalSprite>("smoke.hsheet", "smoke.hanims")) {
//         addChild(smoke);
//         smoke->runAction(Act::forever(smoke->wholeAnimation()));
//     }
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace tarvo {

class AnimationClip;

class HierarchicalSprite final : public Sprite {
public:
    // create() gives null when the files cannot be read.
    HierarchicalSprite(const std::string& sheetFile, const std::string& animationFile);
    bool init() override;

    // An action for this sprite that plays from start to end, and leaves the last moment showing.
    Action* wholeAnimation();
    float duration() const;
    void showTime(float seconds) { m_time = seconds; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ref<AnimationClip> m_clip;
    Ref<Texture> m_atlas;
    float m_time = 0;
};

}  // namespace tarvo
