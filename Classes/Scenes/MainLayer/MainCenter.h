// The home screen's strip of game modes, with the boss event's countdown on the boss button.
#pragma once

#include "Classes/Scenes/MainLayer/ScrollWatcher.h"

namespace tarvo {

class Label;
enum class ControlEvent;

class MainCenter final : public Layer, public ScrollWatcher {
public:
    explicit MainCenter(Size size) { setSize(size); }
    bool init() override;

    // The button that opens the screen of that id, or null.
    Node* getMenuByTag(int tag) const { return m_scrollView->container()->childByTag(tag); }
    // In server seconds.
    void showBossListTip(int expireTime);

private:
    void addBossTimer();
    void onEnterMenu(Object* sender, ControlEvent);
    void onCoolDown();

    Ref<ScrollView> m_scrollView;
    Ref<Label> m_bossTimer;
    int m_bossExpireTime = 0;
};

}  // namespace tarvo
