// The game as its host sees it: launched once, then sent to the background and back.
#pragma once

#include "engine/scene/Application.h"

namespace tarvo {

class GameApplication final : public Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

}  // namespace tarvo
