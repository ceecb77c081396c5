// One exploration slot. Its one button starts the exploration, finishes it for gold, or collects the find.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class Label;
class Sprite;
struct ExploreSlot;

class ExploreListItem final : public LayoutLayer {
public:
    // The path is relative to the download folder.
    void setBackGroundImage(const std::string& path);
    void revalidate(const ExploreSlot& slot, bool noneExploring);

private:
    enum class Phase { Idle, Exploring, Done };

    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void showPhase(Phase phase);
    void onCoolDownTime();

    void onButton();
    void onExploreBtnClick();
    void onExploringBtnClick();
    void OnAlertClose();
    void onGetRewardBtnClick();
    void onResponseSlotChanged(const CallReply& reply);
    void onResponseExploreCollect(const CallReply& reply);
    std::string slotKey() const { return std::to_string(m_exploreType); }

    Ref<Sprite> m_ExploreItemBG;
    Ref<ControlButton> m_pExploreBtn;
    Ref<Label> m_pName;
    Ref<Label> m_DescLabel;
    Ref<Layer> m_LevelContainer;
    Ref<Label> m_LevelNum;
    Ref<Label> m_LeaveNum;
    Ref<Label> m_remainTimeLabel;
    Ref<Label> m_exploringText;
    Ref<Node> m_goldPane;
    Ref<Label> m_useGodsNum;

    Phase m_phase = Phase::Idle;
    int m_exploreType = 0;
    int m_exploreEndTime = 0;
};

}  // namespace tarvo
