// A popup over the battle screen that sells a recovery item and uses it at once.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class JsonValue;
class UxHList;

class UIAccelerationFeed final : public LayoutLayer {
public:
    // The scene picks the offers, but a boss met on a stage costs challenge points too.
    void offerChallengePoints() { showOffers(true); }

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void showOffers(bool challengePoints);
    Node* getBaseNode(const JsonValue& shopRow);

    void closeMe() { removeFromParent(); }
    // For the menu item that keeps taps from the screen behind.
    void onDoNothing() {}
    void purchursItem(Object* sender, ControlEvent);
    void onPlaceOrder(const CallReply& reply);
    void onCompleteRequestUse(const CallReply& reply);

    Ref<UxHList> m_pane;
};

}  // namespace tarvo
