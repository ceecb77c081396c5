// The title screen: asks the router for the account server and then starts the channel's login.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

struct HttpResponse;

class TitleLayer final : public LayoutLayer {
public:
    // The z order and tag of the dialog that lies on the title.
    static constexpr int kDialogZOrder = 1;
    static constexpr int kDialogTag = 10;

private:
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
