// The announcements of the "mainboard" table: a popup on a run's first visit home, and a menu screen.
#pragma once

#include <set>
#include <string>

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class JsonValue;
class UxVList;

class UIAnoncement final : public LayoutLayer {
public:
    // Turns the popup into a menu screen.
    void hideCloseBtn();

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onExit() override;

    void showTitleList();
    void choose(int index);
    void showContent(const JsonValue& row);
    void showPicture(const std::string& name);
    void onShow(Object* sender, ControlEvent);
    void closeMe();

    Ref<UxVList> m_contentTitle;
    Ref<UxVList> m_ContentPane;
    Ref<Layer> m_adPane;
    Ref<Node> m_ContentColor;
    Ref<ControlButton> m_closeBtn;
    std::set<std::string> m_picPaths;
};

}  // namespace tarvo
