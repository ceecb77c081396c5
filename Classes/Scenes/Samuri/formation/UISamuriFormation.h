// The screen on which generals are dragged into teams. Its changes are saved when it is left.
#pragma once

#include <vector>

#include "Classes/Manager/ScreenRoles.h"
#include "engine/layout/LayoutLayer.h"
#include "engine/widgets/ScrollView.h"

namespace tarvo {

class ControlButton;
class Label;
class Samuri;
class SamuriFormationNode;
class SamuriList;
class SamuriListNode;
class SamuriOrder;
class UxDroppable;
class UxDroppableMenuItemImage;
class UxVList;

class UISamuriFormation final : public LayoutLayer, public FormationEditor, public ScrollViewDelegate {
public:
    JsonValue getPlayerFormation() const override;

    // For the team panels.
    void onHideSamuriInfo();
    void revalidateBattleCost();
    // Moves the screen's one selection frame to the plate of a position.
    void setItemSelected(SamuriListNode& cell);

private:
    void bind(Binder& b) override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    void revalidateSamuriList();
    void resetSamuriCountString();
    void onFilter();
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

    Ref<SamuriList> m_list;
    Ref<SamuriOrder> m_order;
    std::vector<Ref<SamuriFormationNode>> m_teams;
    int m_teamIdx = 0;
    Weak<SamuriListNode> m_selectedCell;  // of a position; the list keeps its own
    Weak<ControlButton> m_heldButton;

    Ref<UxVList> m_SamuriListPane;
    Ref<UxDroppableMenuItemImage> m_DropListContainer;
    Ref<Label> m_SamuriCount;
    Ref<ControlButton> m_filterBtn;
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
