// The popup for a player met on the road. Each of its buttons ends the step.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class Label;
class SamuriCard;

class GameFriend final : public LayoutLayer {
public:
    // {"sid", "name", "status", "uid"}; set before the popup is shown.
    const JsonValue& getFriendData() const { return m_friendData; }
    void setFriendData(JsonValue record) { m_friendData = std::move(record); }

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void onLeave();
    void onApplyFriend();
    void onHello();

    Ref<SamuriCard> m_SamuriCard;
    Ref<Label> m_PlayerName;
    Ref<ControlButton> m_applyBtn;
    JsonValue m_friendData;
};

}  // namespace tarvo
