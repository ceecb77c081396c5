// Shows the better chance and the price of forging with gold, and forges when the player agrees.
#pragma once

#include <string>

#include "Classes/Scenes/Samuri/equip/UIEquipment.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class UIEquipGoldConfirmAlert final : public LayoutLayer {
public:
    void setFormularId(std::string id) { m_formulaId = std::move(id); }
    const std::string& getFormularId() const { return m_formulaId; }
    // The popup belongs to the main scene, so it may outlive that screen.
    void setNodeEquip(UIEquipment* screen) { m_screen = screen; }
    UIEquipment* getNodeEquip() const { return m_screen; }
    void revalidate();

private:
    void bind(Binder& b) override;
    void onButtonOk();
    void onButtonCancel() { removeFromParent(); }
    void onResponseFormualSucc(const CallReply& reply);

    std::string m_formulaId;
    Weak<UIEquipment> m_screen;

    Ref<Label> m_rate;
    Ref<Label> m_goldSynCost;
};

}  // namespace tarvo
