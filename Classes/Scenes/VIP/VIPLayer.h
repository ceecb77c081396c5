// The status bar's panel of the player's VIP level: its privileges, and the way to the next one.
#pragma once

#include "Classes/Components/ClosablePopup.h"

namespace tarvo {

class ControlButton;
class JsonValue;
class Label;
class UxVList;

class VIPLayer final : public ClosablePopup {
    void bind(Binder& b) override;
    void onEnter() override;
    void onClosing() override;

    // `next` is null at the highest level.
    void onCreateVipItem(int goldBought, const JsonValue& level, const JsonValue& next);
    void appendPrivileges(std::string_view headingKey, const JsonValue& level);
    void onGotoShop();

    Ref<UxVList> m_Cotainer;
    Ref<Label> m_levelName;
    Ref<Label> m_goldBought;
    Ref<Node> m_track;
    Ref<ControlButton> m_shopBtn;
};

}  // namespace tarvo
