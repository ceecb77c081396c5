// A layer that can clip to its rectangle, and that takes touches early without swallowing them.
#pragma once

#include "engine/widgets/Viewport.h"

namespace tarvo {

class UxUILayer : public Viewport {
public:
    static constexpr int kTouchPriority = -128;

    UxUILayer() { setDefaultTouchPriority(kTouchPriority); }

    Rect worldBoundingBox() const { return boundsInWorld(); }
    int getDefaultTouchPriority() const { return touchPriority(); }
    void setDefaultTouchPriority(int priority) { setTouchPriority(priority); }
    bool getIsClippingEnabled() const { return clipsToBounds(); }
    void setIsClippingEnabled(bool enabled) { setClipsToBounds(enabled); }
};

}  // namespace tarvo
