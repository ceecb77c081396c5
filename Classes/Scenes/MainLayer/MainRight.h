// The home screen's right column: the reward box and the achievements, each shown while it holds something.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class NumberBadge;

class MainRight final : public LayoutLayer {
public:
    void refreshRewardBoxMenu();
    void requestAchieveList();

private:
    void bind(Binder& b) override;
    void onEnterFinished() override;

    void showRewardBox(int packs);
    void hideRewardBox();

    void onResponseAchieveList(const CallReply& reply);
    void showAchieveMenu(int claimable);
    void hideAchieveMenu();

    void onRewardBox();
    void onAchieve();

    Ref<ControlButton> m_rewardBoxBtn;
    Ref<ControlButton> m_achieveBtn;
    Ref<NumberBadge> m_rewardBadge;
    Ref<NumberBadge> m_achieveBadge;
};

}  // namespace tarvo
