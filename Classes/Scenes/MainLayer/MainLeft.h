// The home screen's left column: the first-purchase offer, the daily tasks and the exploration.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class Label;
class NumberBadge;

class MainLeft final : public LayoutLayer {
public:
    void refreshFirstPurchurseMenu();
    void refreshDaiylyTask();
    // The end is in server seconds.
    void refreshExploreState(bool exploring, int endTime);

private:
    void bind(Binder& b) override;
    void onEnterFinished() override;

    void showFirstPurchurseMenu();
    void hideFirstPurchurseMenu();

    void onResponseTaskList(const CallReply& reply);
    void showDailyTask(int openTasks);
    void hideDailyTask();

    void refreshExplore();
    void onResponseExploreList(const CallReply& reply);
    void showExploreTips(int endTime);
    void hideExploreTips();
    void onCoolDownTime();

    void onFirstPurchurse();
    void onDailyTask();
    void onExplore();

    Ref<ControlButton> m_firstPurchurse;
    Ref<ControlButton> m_dailyTask;
    Ref<NumberBadge> m_taskBadge;
    Ref<Label> m_CountDownTime;
    Ref<Node> m_exploreCount;
    int m_exploreEndTime = 0;
};

}  // namespace tarvo
