// Takes the touches for the menu items among its children, and activates the one that is tapped.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace tarvo {

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu() { swallowTouchesAt(kTouchPriority); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The first visible, enabled item at this world point.
    MenuItem* itemAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    MenuItem* selectedItem() const { return m_selectedItem; }
    void select(MenuItem* item);

    void onExit() override { select(nullptr); }

private:
    Weak<MenuItem> m_selectedItem;
    bool m_enabled = true;
    bool m_scrolling = false;
};

}  // namespace tarvo
