// A node that can take touches. A new one is as large as the window and ignores its anchor.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tarvo {

class Layer : public Node {
public:
    Layer();

    // A layer is offered touches while they are enabled and it is on the stage, visible or not.
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    // Lower first; of equals, the one registered later.
    int touchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);
    // A swallowed touch is offered to nobody after the layer that claims it.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    // The three settings at once, for a layer that blocks what lies behind it.
    void swallowTouchesAt(int priority);
    // Such a layer is still offered a touch that something inside it has swallowed.
    virtual bool scrollsByTouch() const { return false; }

    // True claims the touch; the other three are called for claimed touches only.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    void onStageChanged() final { updateRegistration(); }
    void updateRegistration();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_registered = false;
};

}  // namespace tarvo
