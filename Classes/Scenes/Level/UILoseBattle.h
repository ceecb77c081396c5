// Shown over the hub after a defeat: shortcuts to the screens where an army grows stronger.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class UILoseBattle final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;

    void endBattle();
    // The button's tag is the menu screen's LAYER_ID.
    void onTurnToMenu(Object* button);
};

}  // namespace tarvo
