// The hub between battles: the status bar, one menu screen, the bottom bar, and the popups over them.
#pragma once

#include <optional>
#include <string>

#include "Classes/Manager/ScreenRoles.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class MainBottom;
class MainTop;
class TipMarquee;

class MainScene final : public LayoutLayer, public MenuHost {
public:
    // Switches the menu screen and its tip line.
    void goToMenu(LAYER_ID id) override;
    void markMenu(LAYER_ID id) override;
    Node* getCenterPane() override { return m_centerPane; }

    void setTipText(const std::string& key);
    void setTipTextVisable(bool visible);
    // Does nothing unless the home layer is shown.
    void refreshExploreState(bool exploring, int endTime);

    // MainScenePopups.cpp
    void popUpAnnouncement();
    void popUpRewardBox();
    void popUpFirstPurchurse();
    void popUpDailyTask();
    void popUpDailyView();
    void popUpExplore();

    // MainSceneChain.cpp: leads on to whatever is due next when the home layer comes up.
    void popUpTutorial();
    void updateArea() { popUpTutorial(); }
    void requestSetNameComplete(const CallReply& reply);

    Ref<Layer> m_centerPane;
    Ref<MainTop> m_TopView;
    Ref<MainBottom> m_BottomView;

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    void initBottomScrollMenu();
    void showFirstScreen();
    void revalidate(Object* notice);
    void showBoardcast();
    void popUpBattleLoseUI();
    void popUpEntryNameView();
    void popUpMap();
    void endToutorial();

    // MainSceneReceipts.cpp
    void verifyPurchase();
    void onPlaceOrder(const CallReply& reply);
    void onFinishedOrder(const CallReply& reply);

    std::optional<int> m_replayedSlot;  // while a stored receipt is with the server

    Ref<Node> m_sky;
    Ref<Layer> m_scrollLayer;
    Ref<TipMarquee> m_TipContainer;
    Ref<Node> m_broadcast;
    Ref<Label> m_pNodeBoardcast;
};

}  // namespace tarvo
