// A menu whose droppable items can be dragged from: the node that one carries follows the finger to another.
#pragma once

#include <optional>

#include "engine/widgets/Menu.h"

namespace tarvo {

class UxMenu : public Menu {
public:
    // The tag and z order of the lifted node, which is a child of the running scene during the drag.
    static constexpr int kLiftedTag = 1024;

    UxMenu() { setSwallowsTouches(false); }

    // An item is then selected only after a short hold, and a quicker tap activates nothing.
    void setPressDelayEnabled(bool enabled) { m_pressDelayEnabled = enabled; }
    // It always shares its touches with the lists, at their priority.
    void setTouchPriority(int) final {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { abandonTouch(); }

protected:
    void onExit() override { abandonTouch(); }
    void onChildRemoved(Node& child) override;

private:
    struct Drag {
        Ref<Node> node;
        Ref<MenuItem> source;
        Point origin;

        void giveTo(MenuItem& item) const;
        void putBack() const;
    };

    void checkPressDelay();
    void endPress();
    void lift(MenuItem& item, Point location);
    void drop(Point location);
    void abandonTouch();

    std::optional<Drag> m_drag;
    Weak<MenuItem> m_pressedItem;
    double m_pressTime = 0;
    bool m_pressDelayEnabled = false;
};

}  // namespace tarvo
