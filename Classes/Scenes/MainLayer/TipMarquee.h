// The hub's tip line: its text slides in from the right, runs out to the left and comes again.
#pragma once

#include <string>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class NUILableTTF;

class TipMarquee final : public LayoutLayer {
public:
    void start(const std::string& key);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void updateTipText();

    Ref<NUILableTTF> m_TipText;
    float m_TipShownWidth = 0;
};

}  // namespace tarvo
