// One general as a 230x120 plate: a cell of the generals list, a merge slot or a place in a team.
#pragma once

#include <string>

#include "Classes/Model/Samuri.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class Label;
class NineSlice;
class Sprite;

// Made by GamePlayerMgr::getSamuriListNode(). Its user object and its button's are the general's uid.
class SamuriListNode final : public LayoutLayer {
public:
    static constexpr Size kSize{230, 120};

    // Shares the general with the caller, so that the two state setters below reach the caller's too.
    void revalidateNode(Samuri* general);
    // With a general of its own, read from the player data.
    void revalidateNode(const std::string& uid);

    void setSelected(bool selected);
    void setSamuriState(SAMURI_STATE state);
    void setSamuriOperationState(SAMURI_STATE state);

    Samuri* getSamuri() const { return m_samuri; }
    // Covers the plate.
    ControlButton* getTouchButton() const { return m_TouchBtn; }

private:
    void bind(Binder& b) override;
    void setNodeObj(Object* uid);
    void showState();

    Ref<Samuri> m_samuri;

    Ref<ControlButton> m_TouchBtn;
    Ref<Sprite> m_SamuriRarebg1;
    Ref<Sprite> m_SamuriRarebg2;
    Ref<Sprite> m_SamuriPhoto;
    Ref<Sprite> m_SamuriRareFg;
    Ref<Sprite> m_SamuriTypeIcon;
    Ref<Label> m_SamuriName;
    Ref<Label> m_SamuriLv;
    Ref<Layer> m_SamuriEvoPane;
    Ref<Label> m_SamuriBattleCost;
    Ref<Label> m_costShadow;
    Ref<Sprite> m_SamuriState;
    Ref<Label> m_SamuriStateLabel;
    Ref<NineSlice> m_selectedSpr;
};

}  // namespace tarvo
