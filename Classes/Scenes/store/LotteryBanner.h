// One offer of the card draw: its picture, its name and three generals whom it may bring.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class JsonValue;
class Label;
class MenuItemImage;

class LotteryBanner final : public LayoutLayer {
public:
    // Takes a row of the table "slotbase".
    void revalidate(const JsonValue& row);
    void setItemSelected() { m_selection->setVisible(true); }
    void setItermNorm() { m_selection->setVisible(false); }
    MenuItemImage& picture() const { return *m_picture; }

private:
    void bind(Binder& b) override;
    void showGenerals(const std::string& sids);

    Ref<MenuItemImage> m_picture;
    Ref<Node> m_generals;
    Ref<Label> m_name;
    Ref<Label> m_motto;
    Ref<Node> m_selection;
};

}  // namespace tarvo
