// Asks before fast mix fills the merge screen's slots, until the player ticks "do not ask again".
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class UISamuriMixTip final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onShowAagin() { m_sprSelected->setVisible(!m_sprSelected->isVisible()); }
    void onOk();
    void onCancel() { removeFromParent(); }

    Ref<Node> m_sprSelected;
};

}  // namespace tarvo
