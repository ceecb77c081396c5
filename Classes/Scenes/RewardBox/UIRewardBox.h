// The rewards that wait to be collected, one by one or, for a VIP, all at once.
#pragma once

#include "Classes/Components/ClosablePopup.h"

namespace tarvo {

class CallReply;
class ControlButton;
class JsonValue;
class UxVList;

class UIRewardBox final : public ClosablePopup {
public:
    // Turns the popup into a menu screen, which nothing closes and which blocks nothing.
    void becomeMenuScreen();

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void onClosing() override;

    void revalidateList();
    void appendRow(const std::string& key, const JsonValue& entry);

    void onCollectTempItem(Object* sender, ControlEvent);
    void onAllReceiveItem();
    void onAllReceiveSamuri();
    void onRequestCollectComplete(const CallReply& reply);

    Ref<UxVList> m_RewardListPane;
    Ref<ControlButton> m_AllReceiveItemBtn;
    Ref<ControlButton> m_AllReceiveSamuriBtn;
    Ref<Node> m_vipHint;
    Ref<Node> m_empty;
    Ref<Node> m_dim;
    Ref<Node> m_closeBtn;
};

}  // namespace tarvo
