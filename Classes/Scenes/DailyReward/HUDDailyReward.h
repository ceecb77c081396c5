// The calendar of login gifts, stamped up to today. The server has already handed today's gift over.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;

class HUDDailyReward final : public LayoutLayer {
public:
    // Turns the popup into a menu screen that is only looked at. Call it before it enters the stage.
    void hideDailyRewardBtn();

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void stamp(Node& card, int day) const;
    void onConfirm();

    Ref<Node> m_ConfirmBtn;
    Ref<Label> m_TimeTip;
    // Says that today's gift found no room and waits in the reward box.
    Ref<Node> m_boxedNote;
    Ref<Layer> m_ItemPane;
    Ref<Node> m_SpriteBackGround;
    Ref<Layer> m_pNUILayerColor;
    Ref<Node> m_Title;
    bool m_viewOnly = false;
};

}  // namespace tarvo
