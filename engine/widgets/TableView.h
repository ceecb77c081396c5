// A column of cells, the first at the top, of which only those in view exist; the others are recycled.
#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace tarvo {

class TableView;

class TableViewCell final : public Node {
public:
    int index() const { return m_index; }

private:
    friend class TableView;
    int m_index = 0;
};

class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    // Redraws the cell that table->dequeueCell() offers, or makes a new one when it offers none.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

protected:
    ~TableViewDataSource() = default;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}

protected:
    ~TableViewDelegate() = default;
};

class TableView final : public ScrollView {
public:
    // create<TableView>(this, size) loads the cells at once.
    TableView(WeakDelegate<TableViewDataSource> dataSource, Size viewSize);
    bool init() override;

    template <class Owner>
    void setDelegate(Owner* delegate) {
        ScrollView::setDelegate(delegate);
        m_tableDelegate = delegate;
    }

    // Asks for the count, the sizes and the cells in view again. Keeps the distance from the top if it can.
    void reloadData();
    // Asks again for one cell, if it is in view.
    void updateCellAtIndex(int index);
    // Null for a cell out of view.
    TableViewCell* cellAtIndex(int index) const;
    TableViewCell* dequeueCell();

    void onTouchEnded(const Touch& touch) override;

private:
    void onScrolled() override { showCellsInView(); }
    int cellCount() const { return static_cast<int>(m_cellBottoms.size()); }
    void showCellsInView();
    void showCell(int index);
    void recycleCell(int index);

    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_tableDelegate;
    std::vector<float> m_cellBottoms;  // measured from the top of the content
    std::map<int, Ref<TableViewCell>> m_cells;
    std::vector<Ref<TableViewCell>> m_spareCells;
};

}  // namespace tarvo
