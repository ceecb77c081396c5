// Shows a prize over the whole scene for the length of an effect. Bosses and explorations share it.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class JsonValue;

class RewardPopup final : public LayoutLayer {
public:
    // Shows the first entry of {item id: count}; an empty bonus opens nothing.
    // The popup closes by itself, whatever becomes of the screen that opened it.
    static void show(const JsonValue& bonus);

private:
    void showPrize(const std::string& itemId, int count);
    void playEffect();
    void removeRewardUI() { removeFromParent(); }
};

}  // namespace tarvo
