// Carries what the channel SDK reports, on whichever thread, to its listener on the engine's thread.
#pragma once

#include <string>

#include "engine/core/Service.h"

namespace tarvo {

class ChannelEvents final : public Service<ChannelEvents> {
public:
    // The SDK's side. Safe on any thread; a report to a game that is not running is dropped.
    static void reportLogin(std::string sessionId, std::string userId);
    static void reportPaySuccess();

    // The game's side: GamePlatformManager sets both. They run at the start of the next frame.
    std::function<void(const std::string& sessionId, const std::string& userId)> onLogin;
    std::function<void()> onPaySuccess;
};

}  // namespace tarvo
