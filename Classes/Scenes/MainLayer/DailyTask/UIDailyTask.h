// The popup of the day's missions: claims a finished one, or leads to the screen where an open one is done.
#pragma once

#include "Classes/Components/ClosablePopup.h"
#include "Classes/Scenes/Achievement/GoalList.h"

namespace tarvo {

class CallReply;
class UxVList;

class UIDailyTask final : public ClosablePopup {
    void bind(Binder& b) override;
    void onLayoutLoaded() override { requestTaskList(); }
    void onClosing() override;

    void requestTaskList();
    void onResponseTaskList(const CallReply& reply);
    void revalidateList();
    void showRow(Node& cell, int id);

    void onDoneTask(Object* sender, ControlEvent);
    void onResponseDoneTask(const CallReply& reply);
    void goToMenu(Object* sender, ControlEvent);

    Ref<UxVList> m_taskListPane;
    Ref<Node> m_allDone;
    GoalList m_goals;
};

}  // namespace tarvo
