// One general's place in the handbook; only a collected one shows his face.
#pragma once

#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class JsonValue;
class Label;
class MenuItemImage;
class Sprite;

class GeneralHandBookItem final : public LayoutLayer {
public:
    // `index` counts the grid's cells from 0, and `general` is a row of the generals table.
    void revalidate(int index, const JsonValue& general, bool collected);

private:
    void bind(Binder& b) override;

    Ref<Node> m_collectedGround;
    Ref<MenuItemImage> m_Photo;
    Ref<Sprite> m_propsRare;
    Ref<Label> m_RareNum;
    Ref<Label> m_Name;
};

}  // namespace tarvo
