// Shows a general's values before and after a merge that raised the level. Any touch closes it.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class Samuri;
class SamuriCard;

class UISamuriUpgrade final : public LayoutLayer {
public:
    void revalidateSamuriUpgrade(const Samuri& before, const Samuri& after);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onTouchEnded(const Touch&) override;

    Ref<Node> m_panel;
    Ref<Node> m_rays;
    Ref<SamuriCard> m_SamuriCard;
    Ref<Label> m_level;
    Ref<Label> m_atk;
    Ref<Label> m_def;
    Ref<Label> m_int;
    Ref<Label> m_hp;
};

}  // namespace tarvo
