// One team's page of the formation editor: its six positions, or the price of unlocking them.
#pragma once

#include <string>

#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Samuri/formation/TeamRules.h"
#include "Classes/Utilites/CallReply.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class SamuriList;
class SamuriListNode;
class Sprite;
class UISamuriFormation;
class UxDroppable;
class UxDroppableMenuItemImage;
class UxMenu;

// Its generals are the list's own objects, so a change of their state shows in the list too.
class SamuriFormationNode final : public LayoutLayer {
public:
    // Both are set once the panel is in the editor, the list first.
    void setSamuriList(SamuriList* list);
    SamuriList* getSamuriList() const;
    // Starts from the player's saved formation of that id; a team without one is locked.
    void setTeamId(std::string teamId);
    const std::string& getTeamId() const { return m_teamId; }
    bool getIsLocked() const { return m_locked; }
    const Lineup& getFormaitonArray() const { return m_lineup; }
    // {"1" to "6": a general's uid or "0"}.
    JsonValue getFormation() const;

    // An unlocked team without a general is given the first free one.
    void revalidateForamtion();
    // Only the team on show takes touches and drops.
    void enableFormationFilter() { setPositionsEnabled(true); }
    void disableFormationFilter() { setPositionsEnabled(false); }
    // Its general is free again.
    void removeDropableFromFormation(int position);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void setPositionsEnabled(bool enabled);
    void revalidateInfo();
    UxDroppableMenuItemImage* getDroppableByTag(int position) const;
    Samuri*& generalAt(int position);
    void revalidatePosition(int position);
    void setDropableInformation(int position, Samuri& general);
    void setSamuriState(Samuri& general, SAMURI_STATE state);
    Samuri* getDefautSamuriToSetFormation();

    void onShowDetainInfo(Object* sender);
    void unLockForm();
    void responseUnlockTeamComplete(const CallReply& reply);

    bool filterFormation(UxDroppable* source, Node* node, UxDroppable* target);
    void enlist(SamuriListNode& cell, int position);

    std::string m_teamId;
    Lineup m_lineup{};
    bool m_locked = true;
    Weak<UISamuriFormation> m_editor;
    Ref<SamuriList> m_list;
    Ref<Samuri> m_defaultGeneral;

    Ref<Layer> m_infoPane;
    Ref<UxMenu> m_formationNode;
    Ref<Label> m_unlockCost;
    Ref<Sprite> m_costType;
    Ref<Label> m_teamTitle;
};

}  // namespace tarvo
