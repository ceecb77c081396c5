// The title screen: asks the router for the account server and then starts the channel's login.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

struct HttpResponse;

class TitleLayer final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;

    void requestRouter();
    void responseRequestLoginUrlCompleted(const HttpResponse& response);
    void Jni_PlatformLogin();
    void onLogin();
};

}  // namespace tarvo
