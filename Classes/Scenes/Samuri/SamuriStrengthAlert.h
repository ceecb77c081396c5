// The popup in which the player picks one of a kind of stones and uses it on a general.
#pragma once

#include <string>
#include <vector>

#include "Classes/Model/Samuri.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ItemCard;
class Label;
class UxHList;

// A child of the generals screen, filled before it is added.
class SamuriStrengthAlert final : public LayoutLayer {
public:
    void setSamuriTarget(Samuri* general) { m_target = general; }
    Samuri* getSamuriTarget() const { return m_target; }
    // Keys of the pack.
    void setItemArray(std::vector<std::string> stacks) { m_stacks = std::move(stacks); }
    const std::vector<std::string>& getItemArray() const { return m_stacks; }

private:
    void bind(Binder& b) override;
    void onEnter() override { revalidate(); }
    void revalidate();
    void selectedItem(Object* sender);
    void onUseProps();
    void onRequestUseComplete(const CallReply& reply);
    void onCloseMe() { removeFromParent(); }

    Ref<Samuri> m_target;
    std::vector<std::string> m_stacks;
    Weak<ItemCard> m_selected;

    Ref<UxHList> m_PropsListPane;
    Ref<Label> m_stoneDesc;
};

}  // namespace tarvo
