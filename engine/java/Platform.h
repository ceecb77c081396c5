// What the host tells the game about the place it runs in. The host fills it in before the launch.
#pragma once

#include "base/BuildSettings.h"
#include "base/Random.h"
#include "engine/core/Service.h"
#include "engine/java/Java.h"

namespace tarvo {

enum class DeviceLanguage { English, Chinese, Japanese };

class Platform final : public Service<Platform> {
public:
    // Without one, every Java method is missing.
    std::shared_ptr<JavaSide> javaSide;
    DeviceLanguage language = DeviceLanguage::English;
    std::string routerUrl{build::kRouterUrl};
    // The source of every random number of the game, so that a seed replays a run.
    Random random{0};
};

}  // namespace tarvo
