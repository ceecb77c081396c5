/*
 * Keeps cells for the rows that the view covers and reuses those that leave it. reloadData() turns
 * the data source's sizes into running bottom edges, in which showCellsInView() searches for the
 * visible range after each scroll. Cells outside the range go to a spare list, from which the data
 * source can take them with dequeueCell() while showCell() asks it for a row.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace tarvo {

TableView::TableView(WeakDelegate<TableViewDataSource> dataSource, Size viewSize)
    : ScrollView(viewSize), m_dataSource(std::move(dataSource)) {
    setDirection(ScrollDirection::Vertical);
}

bool TableView::init() {
    reloadData();
    return true;
}

void TableView::reloadData() {
    // Read before the sizes change, since minOffset() depends on them. An offset of -500 with a
    // minimum of -700 is 200 from the top.
    const float scrolled = m_cellBottoms.empty() ? 0 : contentOffset().y - minOffset().y;
    // From the last, so that each cell is offered for the index that it had.
    while (!m_cells.empty()) recycleCell(m_cells.rbegin()->first);

    m_cellBottoms.clear();
    float height = 0;
    const int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        height += m_dataSource->tableCellSizeForIndex(this, index).height;
        m_cellBottoms.push_back(height);
    }
    setContentSize({size().width, height});
    setContentOffset(limited({0, minOffset().y + scrolled}));
    // Needed although scrolling shows cells too: if the offset comes out the same, onScrolled() is
    // not called.
    showCellsInView();
}

void TableView::updateCellAtIndex(int index) {
    if (!cellAtIndex(index)) return;
    // The recycled cell is now the last spare, so dequeueCell() offers this same one first.
    recycleCell(index);
    showCell(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (m_spareCells.empty()) return nullptr;
    TableViewCell* cell = m_spareCells.back();
    // pop_back() drops the list's reference, so the cell must be held before that to survive the
    // return.
    cell->holdForFrame();
    m_spareCells.pop_back();
    return cell;
}

void TableView::onTouchEnded(const Touch& touch) {
    // Asked first, because the base class resets the gesture on release.
    const bool tapped = isTap();
    ScrollView::onTouchEnded(touch);
    if (!tapped || !m_tableDelegate) return;
    for (TableViewCell* cell : container()->childrenOfType<TableViewCell>()) {
        if (cell->containsWorldPoint(touch.location)) return m_tableDelegate->tableCellTouched(this, cell);
    }
}

void TableView::showCellsInView() {
    const float top = contentOffset().y - minOffset().y;
    const auto begin = m_cellBottoms.begin();
    const auto end = m_cellBottoms.end();
    // With rows of 100, a top of 100 and a view of 150, the first bottom beyond 100 is row 1 and
    // the first at or beyond 250 is row 2. If the rows end above the view's lower edge, last
    // equals the count, which the loop below guards against.
    const auto first = static_cast<int>(std::upper_bound(begin, end, top) - begin);
    const auto last = static_cast<int>(std::lower_bound(begin, end, top + size().height) - begin);

    while (!m_cells.empty() && m_cells.begin()->first < first) recycleCell(m_cells.begin()->first);
    while (!m_cells.empty() && m_cells.rbegin()->first > last) recycleCell(m_cells.rbegin()->first);
    for (int index = first; index <= last && index < cellCount(); ++index) {
        if (!cellAtIndex(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    TableViewCell* cell = m_dataSource ? m_dataSource->tableCellAtIndex(this, index) : nullptr;
    // The row stays empty, and the data source is asked again at the next scroll.
    if (!cell) return;
    cell->m_index = index;
    cell->setSize(m_dataSource->tableCellSizeForIndex(this, index));
    // Bottoms count downwards but y counts upwards: in content of 1000, a bottom of 100 puts the
    // cell at y = 900.
    cell->setPosition({0, contentSize().height - m_cellBottoms[static_cast<std::size_t>(index)]});
    m_cells[index] = cell;
    container()->addChild(cell, index);
}

void TableView::recycleCell(int index) {
    // Keeps the cell alive while the map and the parent let go of it. The delegate is told before
    // that, when cellAtIndex() still finds it.
    const Ref<TableViewCell> cell = cellAtIndex(index);
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    m_cells.erase(index);
    cell->removeFromParent();
    m_spareCells.push_back(cell);
}

}  // namespace tarvo
