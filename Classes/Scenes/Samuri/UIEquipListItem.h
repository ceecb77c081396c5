// One piece of equipment in the generals screen's equipment list.
#pragma once

#include <string>

#include "Classes/Scenes/Samuri/EquipView.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class UIEquipListItem final : public LayoutLayer {
public:
    // Shows that stack of the player's pack, and takes its key as the tag.
    void revalidate(const std::string& itemUid);
    const std::string& itemUid() const { return m_itemUid; }
    void setEquipItemSelected(bool selected) { m_selectedSpr->setVisible(selected); }
    void setEquipUpState(bool worn) { m_EquipUpState->setVisible(worn); }

private:
    void bind(Binder& b) override;
    void onMenuItemClicked();

    std::string m_itemUid;
    EquipView m_view;
    Ref<Node> m_EquipUpState;
    Ref<Node> m_selectedSpr;
};

}  // namespace tarvo
