// The busy overlay: dims the scene and swallows every touch while a server call runs.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace tarvo {

class LoadingLayer final : public ColorLayer {
public:
    bool init() override;

private:
    // During a scene's fade it shows nothing until the fade has ended.
    void onEnterFinished() override;
    static void playEffectOn(Node& node);
};

}  // namespace tarvo
