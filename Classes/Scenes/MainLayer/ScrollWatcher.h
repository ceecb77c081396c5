// Tells a strip of buttons whether it is moving, so that the release that ends a drag presses nothing.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace tarvo {

class ScrollWatcher : public ScrollViewDelegate {
protected:
    ~ScrollWatcher() = default;
    bool isScrolling() const { return m_scrolled; }

private:
    void scrollViewDidScroll(ScrollView*) final { m_scrolled = true; }
    void scrollViewDidEnd(ScrollView* view) final { m_scrolled = m_scrolled && view->isDragging(); }

    bool m_scrolled = false;
};

}  // namespace tarvo
