// The scrolling, sorted list of generals that the generals, merge and formation screens share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Scenes/Samuri/SamuriListNode.h"
#include "engine/widgets/TableView.h"

namespace tarvo {

class UxMenu;

// It is 230 wide and of any height, with a cell every 120 points. Configure it, add it to its pane, and only
// then ask for indexes or cells: it sorts and builds them as it enters the stage.
class SamuriList final : public Layer, public TableViewDataSource {
public:
    using Uids = std::vector<std::string>;
    // Given the touched cell, which knows its general and its button.
    using CellSelector = std::function<void(SamuriListNode& cell)>;
    static constexpr int kNoIndex = -1;

    // `generals` is uid -> record, as in the player data.
    static SamuriList* createWithData(const JsonValue& generals, Size size);
    static SamuriList* createWithArray(const Uids& uids, Size size);
    SamuriList(const Uids& uids, Size size);

    // list->setTouchDownSelector(guarded(this, &Screen::onTouchDown));
    void setTouchDownSelector(CellSelector selector) { m_onTouchDown = std::move(selector); }
    void setTouchUpSelctor(CellSelector selector) { m_onTouchUp = std::move(selector); }
    void setTouchMoveSelector(CellSelector selector) { m_onTouchMove = std::move(selector); }
    // The touch-down selector then comes 0.1 s late, and not at all if the finger has moved by then.
    void setIsDelayTouchDown(bool delays) { m_delaysTouchDown = delays; }
    bool getIsDelayTouchDown() const { return m_delaysTouchDown; }
    // On at first: cells can be dragged out, and accept any drop.
    void setIsDropable(bool dropable) { m_dropable = dropable; }
    bool getIsDropable() const { return m_dropable; }

    // Reads these generals anew and sorts them. The same uids in the same order change nothing.
    void setSamuriUIDSource(const Uids& uids);
    const Uids& getSamuriUIDSource() const { return m_uids; }
    // By the player's sort settings.
    void sort();
    // Redraws the cells in view, as after a change to the list's generals.
    void reloadTable();

    // The list's own generals, which its cells share, in display order.
    const std::vector<Ref<Samuri>>& generals() const { return m_generals; }
    // An index outside the list is read as 0.
    Samuri* getSamuriOfIndex(int index) const;
    Samuri* getSamuriOfIndexByUid(const std::string& uid) const;
    int getIndexOfUid(const std::string& uid) const;
    int getIndexOfSamuri(const Samuri& general) const { return getIndexOfUid(general.getUID()); }
    // Null while the cell is out of view or its plate is being dragged.
    SamuriListNode* getSamuriListNodeByUid(const std::string& uid) const;
    SamuriListNode* getSamuriListNodeBySamuri(const Samuri& general) const;
    // The drag menu of that cell; null while the cell is out of view.
    UxMenu* getUserObjOfCellAtIndex(int index) const;
    // Redraws that general's cell if it is there.
    void redrawSamuri(const std::string& uid);

    // Moves the selection frame, and tells nobody. An empty uid selects none.
    void select(const std::string& uid);
    // Selects as a touch would.
    void showDetainInfoAtIndex(int index);
    // Scrolls that general's cell into view, if it is not.
    void scrollTo(const std::string& uid);

private:
    void onEnter() override;
    void readGenerals(const Uids& uids);

    int numberOfCellsInTableView(TableView*) override { return static_cast<int>(m_generals.size()); }
    Size tableCellSizeForIndex(TableView*, int) override { return SamuriListNode::kSize; }
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    SamuriListNode* creatListNode(TableViewCell& cell, const std::string& uid);
    SamuriListNode* nodeAtIndex(int index) const;

    void onTouchDown(SamuriListNode& cell);
    void delayTouchDown(SamuriListNode& cell);
    void onTouchMove(SamuriListNode& cell);
    void onTouchUp(SamuriListNode& cell);

    Uids m_uids;
    std::vector<Ref<Samuri>> m_generals;
    JsonValue m_fresh;
    std::string m_selectedUid;
    Ref<TableView> m_table;

    CellSelector m_onTouchDown;
    CellSelector m_onTouchUp;
    CellSelector m_onTouchMove;
    bool m_delaysTouchDown = false;
    bool m_moved = false;
    bool m_dropable = true;
};

}  // namespace tarvo
