// The hub's navigation bar: a strip of buttons that changes with the screen, whose own button is disabled.
#pragma once

#include <string>
#include <vector>

#include "Classes/Scenes/MainLayer/MenuConfig.h"
#include "Classes/Scenes/MainLayer/ScrollWatcher.h"

namespace tarvo {

class CallReply;
class ControlButton;
enum class ControlEvent;

class MainBottom final : public Layer, public ScrollWatcher {
public:
    bool init() override;

    void goToMenu(LAYER_ID id);
    // Shows that screen's strip and marks its button, without switching to the screen.
    void markMenu(LAYER_ID id);
    static void SwitchLayerRollTipText(LAYER_ID id);

    // A button's tag is the id of its screen. Null when the strip has no such button.
    ControlButton* getBtnMenuByTag(int tag) const;
    // The button's number badge; 0 hides it.
    void showButtonTip(int tag, int count);
    void hideButtonTip(int tag) { showButtonTip(tag, 0); }
    void enableBtnByTag(int tag);
    void disableBtnByTag(int tag);

    Ref<ScrollView> m_scrollView;

private:
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    void buildStrip();
    Node* addDirectionTip(bool right);
    void turnToMenu(const std::string& name);
    void renderImg(ControlButton& button, const MenuEntry* entry);
    void fitStrip(float width);
    void onBottomScorllMenu(Object* sender, ControlEvent);
    void requestFriendList();
    void onResponseFriendComplete(const CallReply& reply);

    MenuConfig m_menuConfig;
    std::string m_curMenuName;
    LAYER_ID m_curLayerId = LAYER_ID_NONE;
    std::vector<Ref<ControlButton>> m_buttons;
    std::vector<Ref<Node>> m_directionTips;
};

}  // namespace tarvo
