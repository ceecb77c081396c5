// The popup for found items: a chest on the road, a battle's drop, or the award for clearing a stage.
#pragma once

#include <string>
#include <string_view>

#include "Classes/Utilites/Callbacks.h"
#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class ItemCard;
class Label;

class GameTreasure final : public LayoutLayer {
public:
    // Item id -> count.
    const JsonValue& getItemData() const { return m_itemData; }
    void setItemData(JsonValue items) { m_itemData = std::move(items); }
    // The delta that taking the treasure merges.
    const JsonValue& getUpdateServerData() const { return m_updateServerData; }
    void setUpdateServerData(JsonValue delta) { m_updateServerData = std::move(delta); }
    // "clear" or "drop".
    void setItermTitle(std::string_view kind);
    // The experience line; a negative amount hides it.
    void setItermDesc(int exp);
    // What of these found no room, as the battle's record tells; an empty text hides the line.
    void setItermNote(const std::string& note);

    // Shows the first item; OK then takes the treasure and lets the step go on.
    void revalidateItem();
    // Shows up to two items; OK then does what setTarget() says.
    void revalidateBattleFinishItem();
    void setTarget(ButtonCallback onOk);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onConfirm();

    Ref<ItemCard> m_ItemNode, m_ItemNode1, m_ItemNode2;
    Ref<Label> m_ItemTitle, m_ItemDesc, m_ItemNote;
    Ref<ControlButton> m_OkBtn;
    Ref<Node> m_rays;
    JsonValue m_itemData;
    JsonValue m_updateServerData;
};

}  // namespace tarvo
