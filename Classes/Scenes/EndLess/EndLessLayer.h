// The endless tower's screen: the player's record, the milestones' prizes and the way in.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class MenuItemImage;
class ProgressBar;
class Sprite;

class EndLessLayer final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    void OnResponGetInfoStageInitData(const CallReply& reply);
    void revalidate();
    void onProgress(int value, int total);
    void onCoolDownTime();

    // Shows the prize of the first milestone above that floor.
    void ShowPrizeItemCard(int bestFloor);
    // Milestones count from 1, as their buttons' tags do.
    void showMilestone(int milestone);
    void onShowPrizeItem(const JsonValue& prize);
    void onShowFightPrize(Object* sender);
    void onClosePrizeItem();

    void onStartBattle();
    void OnAlertClose();
    void OnResponUpdateStageBuyCountData(const CallReply& reply);

    Ref<Label> m_old_Total;
    Ref<Label> m_max_Total;
    Ref<Label> m_now_figNum;
    Ref<Label> m_cutDownTime;
    Ref<Layer> m_FightPrize;
    Ref<Node> m_pProgressAvatar;
    Ref<MenuItemImage> m_Photo;
    Ref<Sprite> m_propsRare;
    Ref<Label> m_ItemName;
    Ref<Label> m_figPrize;
    Ref<ProgressBar> m_pProgressBar;
    int m_resetEndTime = 0;
};

}  // namespace tarvo
