// The screen on which generals are dragged into teams. Its changes are saved when it is left.
#pragma once

#include <vector>

#include "Classes/Manager/ScreenRoles.h"
#include "Classes/Scenes/Samuri/SamuriListScreen.h"
#include "Classes/Scenes/Samuri/formation/TeamRules.h"
#include "engine/widgets/ScrollView.h"

namespace tarvo {

class ControlButton;
class Label;
class SamuriFormationNode;
class UxDroppable;
class UxDroppableMenuItemImage;

class UISamuriFormation final : public SamuriListScreen, public FormationEditor, public ScrollViewDelegate {
public:
    JsonValue getPlayerFormation() const override;

    // For the team panels.
    void onHideSamuriInfo();
    void revalidateBattleCost();
    // Redraws that general's cell of the list, after a change of his state.
    void resetNodeStateInList(const std::string& uid) { m_list->redrawSamuri(uid); }
    // Of the team on show.
    int getTeamIdx() const { return m_teamIdx; }
    const Lineup& getCurFormationArray() const;
    // Moves the screen's one selection frame to the plate of a position.
    void setItemSelected(SamuriListNode& cell);
    // Whenever the editor has placed generals itself, which may have taken the last free one.
    void passTutorialDragIfNobodyFits();

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    void revalidateSamuriList();
    void selectInList(const std::string& uid);
    bool filterList(UxDroppable* source, Node* node, UxDroppable* target);
    void onDroppedOnList(UxDroppable* container, Node*);

    void initFromationGroup();
    SamuriFormationNode* getCurFormationPane() const;
    void showTeam(int index);
    void onScrollFormationGroup(Object* sender);
    void scrollViewDidEnd(ScrollView*) override { enablePageButtons(true); }
    void enablePageButtons(bool enabled);

    void onShowSamuriInfo(SamuriListNode& cell);
    void onReleaseSamuri(SamuriListNode& cell);
    void hideInfoOnceLetGo();
    void revalidateSamuriInfo(Samuri& general);

    std::vector<Ref<SamuriFormationNode>> m_teams;
    int m_teamIdx = 0;
    Weak<SamuriListNode> m_selectedCell;  // of a position; the list keeps its own
    Weak<ControlButton> m_heldButton;

    Ref<UxDroppableMenuItemImage> m_DropListContainer;
    Ref<ScrollView> m_formtionScroller;
    Ref<Label> m_battleCost;

    Ref<Layer> m_samuriInfoPane;
    Ref<Label> m_SamuriName;
    Ref<Label> m_SamuriLv;
    Ref<Label> m_SamuriEvo;
    Ref<Label> m_SamuriAtk;
    Ref<Label> m_SamuriDef;
    Ref<Label> m_SamuriInt;
    Ref<Label> m_SamuriHP;
    Ref<Label> m_SkillName1;
    Ref<Label> m_SkillName2;
    Ref<Layer> m_SamuriCost;
};

}  // namespace tarvo
