// The generals screen: the list, the chosen general with his skills or the strengthening stones, and the
// equipment panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Scenes/Samuri/EquipView.h"
#include "Classes/Scenes/Samuri/SamuriListScreen.h"
#include "engine/widgets/TableView.h"

namespace tarvo {

class CallReply;
class Samuri;
class SamuriCard;
class SamuriGraph;
class Skill;
class UIEquipListItem;

// The equipment list makes only the rows in view, so that a full bag opens as fast as a few stacks.
class UISamuriList final : public SamuriListScreen, public TableViewDataSource {
public:
    // Shows one of the list's generals.
    void revalidate(Samuri* general);
    // Disables the buttons of the stones that the player has none of.
    void revalidateStrenthBtn();
    // A row of the equipment list was tapped: the first shows its item, the second marks the row.
    void onShowCurSelectEquip(const std::string& itemUid);
    void setCurSelectEquip(const std::string& itemUid);

private:
    struct SkillLabels {
        Ref<Label> name;
        Ref<Label> description;

        void show(const Skill* skill) const;
    };

    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    void addList();
    void showFirstSamuri();
    void showPanes(bool equipping);
    // Null only when the player has no general, and then the handlers' buttons are hidden.
    Samuri* shownSamuri() const;
    // Merges the delta of a successful call, and reads the shown general and his cell anew.
    void refreshShownSamuri(const CallReply& reply);
    void showLockCaption();

    void onTouchDown(SamuriListNode& cell);
    void onPressSettingChief();
    void onPressLockSamuri();
    void onRequestLockComplete(const CallReply& reply);
    void onStrengthPress(Object* sender);

    // The equipment panel, in UISamuriListEquip.cpp.
    void bindEquipPanel(Binder& b);
    void onShowDefaultEquipItem(const std::string& itemUid);
    void restDefaultEquipPanel();
    void showEquipItem(const std::string& itemUid);
    void showEquipButtons(bool wearsIt);
    void revalidateEquipList();
    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(m_equipStacks.size()); }
    Size tableCellSizeForIndex(TableView*, int) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    UIEquipListItem* onCreateEquipListItem();
    std::vector<UIEquipListItem*> equipRowsInView() const;
    void updateEquipListPanel_IE_State();
    void onEquipIconMenuClick();
    void onEquipBtnClick();
    void onEquipUnloadBtnClick();
    void requestEquip();
    void takeEquipReply(const CallReply& reply);
    void onResponseEquipUp(const CallReply& reply) { takeEquipReply(reply); }
    void onResponseEquipUnload(const CallReply& reply) { takeEquipReply(reply); }
    void onResponseEquipReplace(const CallReply& reply);

    bool m_strengthenView = false;
    // Keys of the pack; empty for none.
    std::string m_wornItemUid;
    std::string m_pickedItemUid;
    // The row that shows the selection mark; none when the panel opens.
    std::string m_markedItemUid;

    Ref<SamuriGraph> m_graph;
    Ref<Layer> m_listSide;

    Ref<Layer> m_detailSide;
    Ref<SamuriCard> m_SamuriCard;
    Ref<Label> m_SamuriName;
    Ref<Label> m_SamuriLv;
    Ref<Label> m_SamuriEvolution;
    Ref<Label> m_SamuriType;
    Ref<Label> m_SamuriAtk;
    Ref<Label> m_SamuriDef;
    Ref<Label> m_SamuriGuile;
    Ref<Label> m_SamuriSodler;
    Ref<Layer> m_SamuriGraph;
    Ref<Label> m_IsLockBtnLable;
    Ref<Layer> m_SkillPane;
    std::array<SkillLabels, 2> m_skills;
    Ref<Layer> m_StrengthBtnPane;

    Ref<MenuItemImage> m_EquipIcon;
    Ref<Layer> m_EquipPanel;
    Ref<Layer> m_EquipiListPane;
    Ref<TableView> m_equipTable;
    // The equipment stacks, in the order of the rows.
    std::vector<std::string> m_equipStacks;
    Ref<Node> m_noEquipment;
    EquipView m_equipView;
    Ref<Node> m_equipHint;
    Ref<Node> m_EquipUpBtn;
    Ref<Node> m_EquipUnload;
};

}  // namespace tarvo
