// The root of the title scene: starts the music and shows the title layer once the fade has ended.
#pragma once

#include "engine/scene/Layer.h"

namespace tarvo {

class Scene;

class TitleScene final : public Layer {
public:
    static Scene* scene();

private:
    void onEnterFinished() override;
    void onExit() override { removeAllChildren(); }
};

}  // namespace tarvo
