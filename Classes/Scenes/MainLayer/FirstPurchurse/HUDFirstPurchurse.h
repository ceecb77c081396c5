// Advertises the gifts that come with the first purchase of gold. The server grants them.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class HUDFirstPurchurse final : public LayoutLayer {
    void bind(Binder& b) override;
    void onEnter() override { revalidate(); }
    void revalidate();
    void onCharge();
    void onClose() { removeFromParent(); }

    Ref<Layer> m_rewardPane;
};

}  // namespace tarvo
