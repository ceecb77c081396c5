// An item's picture, rarity frame, name and description, as the equipment panel and each of its rows have
// them.
#pragma once

#include "engine/layout/Binder.h"

namespace tarvo {

class JsonValue;
class Label;
class MenuItemImage;
class Sprite;

class EquipView {
public:
    void bind(Binder& b);
    // `item` is a row of the item table.
    void show(const JsonValue& item);
    void clear();

private:
    Ref<MenuItemImage> m_Photo;
    Ref<Sprite> m_propsRare;
    Ref<Label> m_EquipName;
    Ref<Label> m_pEquipDesc;
};

}  // namespace tarvo
