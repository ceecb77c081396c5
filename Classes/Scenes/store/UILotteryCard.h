// The card draw: the server's offers as banners, the price of the selected one, and the draw with its show.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {

class CallReply;
class Label;
class LotteryBanner;
class NUIEffectsView;

class UILotteryCard final : public LayoutLayer {
public:
    // The tutorial guide points at these.
    Ref<ControlButton> m_lotteryBtn;
    Ref<UxVList> m_LotteryPane;

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnterFinished() override;

    void onRequestShopListComplete(const CallReply& reply);
    void revalidate();
    void addBanner(int index);
    void onShowDetail(Object* picture);
    const JsonValue& selectedOffer() const;
    void revalidateInfo(const JsonValue& offer);

    void onLotteryCard();
    void onRequestLotteryCardComplete(const CallReply& reply);
    bool startShow(const JsonObject& drawnGenerals);
    void hideSamuriCardAfterAnim();

    JsonValue m_offers;
    Weak<LotteryBanner> m_selectedBanner;  // its picture's tag is the offer's index
    Weak<NUIEffectsView> m_effectsView;

    Ref<Label> m_resCost;
    Ref<Label> m_ticketNum;
    Ref<Label> m_desc;
};

// Whether a draw of the tutorial's has brought a general, as this device remembers for the player.
bool hasRecruitedInTutorial();

}  // namespace tarvo
