// Lists the achievements, claims their rewards and opens the pages of link achievements.
#pragma once

#include "Classes/Scenes/Achievement/GoalList.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class UxVList;

class UIAchievement final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override { requestAchieveList(); }

    void requestAchieveList();
    void onResponseAchieveList(const CallReply& reply);
    void revalidateList();
    void showRow(Node& cell, int id);

    void onDoneAchieve(Object* sender, ControlEvent);
    void onResponseDoneAhchievement(const CallReply& reply);
    void onRequestCompeletAchievement(Object* sender, ControlEvent);
    void onResponseCompleteAchievement(const CallReply& reply);

    // Its cells are tagged with achievement ids, which lets a late reply find its row.
    Ref<UxVList> m_achieveListPane;
    // Shown when the goal list's order is empty.
    Ref<Node> m_allDone;
    // Holds the state behind the cells: the list is rebuilt from it after a claim, without asking
    // the server for everything again.
    GoalList m_goals;
};

}  // namespace tarvo
