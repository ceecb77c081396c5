// Shows the player's invite code and the invite prizes, and takes another player's code.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class UxNativeTextField;

class UIRecommend final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void revalidateReward();
    void onCirform();
    void onHttpResponseRecommend(const CallReply& reply);

    Ref<Label> m_myRecommend;
    Ref<Label> m_friendRecommend;
    Ref<Label> m_input;
    Ref<UxNativeTextField> m_pTextField;
    Ref<Layer> m_rewardPane;
};

}  // namespace tarvo
