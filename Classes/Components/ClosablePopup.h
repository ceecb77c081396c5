// The base of the popups that a touch outside their panel closes.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

// The panel is the child with Tag::PopupPanel. A touch on it goes on to its lists and buttons.
class ClosablePopup : public LayoutLayer {
public:
    bool init() override;
    void close();

protected:
    // Runs while the popup still has its parent.
    virtual void onClosing() {}

private:
    bool onTouchBegan(const Touch& touch) final;
};

}  // namespace tarvo
