// Shows the general with whom a kingdom starts, and sends the choice. Any other touch leads back to the map.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class NUIControlButton;
class SamuriCard;

class HUDAreaSamuri final : public LayoutLayer {
public:
    // Before the popup enters the stage.
    void setAreaId(int area) { m_areaId = area; }
    int getAreaId() const { return m_areaId; }

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override { revalidate(); }
    void onTouchEnded(const Touch&) override { onCancelChoose(); }

    void revalidate();
    void onConfirm();
    void onCancelChoose();
    void requestSetAreaComplete(const CallReply& reply);

    int m_areaId = 0;

    Ref<Label> m_areaName;
    Ref<Label> m_areaDesc;
    Ref<SamuriCard> m_SamuriCard;
    Ref<NUIControlButton> m_ConfirmBtn;
    Ref<Label> m_SamuriAtk;
    Ref<Label> m_SamuriInt;
    Ref<Label> m_SamuriDef;
    Ref<Label> m_SamuriHP;
};

}  // namespace tarvo
