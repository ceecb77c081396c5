/*
 * Builds a scrolling grid of generals from the local table and marks those the server says the
 * player owns. Entering the layer sends the request, and the grid is built only when the reply
 * comes. The reply fills the set of collected ids, which the total and each cell then read.
 */
#include "Classes/Scenes/GeneralHandBook/GeneralHandBookLayer.h"

#include <algorithm>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/GeneralHandBook/GeneralHandBookItem.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ScrollView.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// Higher ids are for figures that no player can own.
constexpr int kLastCollectableId = 499999;
constexpr int kColumns = 6;
constexpr float kRowHeight = 180;

bool compareByRareDesc(const JsonValue* a, const JsonValue* b) {
    return a->get("rare").parseInt() > b->get("rare").parseInt();
}

// The pointers lead into the table from getSamuriBase and hold only while it stays unchanged. The
// stable sort keeps the table's order among generals of equal rarity.
std::vector<const JsonValue*> collectableGenerals() {
    std::vector<const JsonValue*> rows;
    for (const JsonValue& row : GamePlayerMgr::getSamuriBase()) {
        if (row["id"].parseInt() <= kLastCollectableId) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), compareByRareDesc);
    return rows;
}

}  // namespace

void GeneralHandBookLayer::bind(Binder& b) {
    b.member("m_ContainerScroller", m_ContainerScroller);
    b.member("m_Total", m_Total);
}

void GeneralHandBookLayer::onEnter() {
    HttpNetworkManager::requsetsGetSamuraiCollect({this, &GeneralHandBookLayer::onResponseGetSamuraiCollect});
}

void GeneralHandBookLayer::onResponseGetSamuraiCollect(const CallReply& reply) {
    // After a failed request the list is still built, from whatever ids are already in the set.
    if (reply.ok()) {
        for (const JsonValue& entry : reply.data().asArray()) m_collectedSids.insert(entry["sid"].asInt());
    }
    revalidateList();
}

void GeneralHandBookLayer::revalidateList() {
    const std::vector<const JsonValue*> generals = collectableGenerals();
    m_Total->setString(fmt::format("{}/{}", m_collectedSids.size(), generals.size()));
    setContainerSize(static_cast<int>(generals.size()));
    int index = 0;
    for (const JsonValue* general : generals) onCreateItem(index++, *general);
}

void GeneralHandBookLayer::setContainerSize(int cellCount) {
    // Rounds up, so a part-filled row gets its full height: 13 cells make (13 + 5) / 6 = 3 rows,
    // 540 high.
    const int rows = (cellCount + kColumns - 1) / kColumns;
    const Size view = m_ContainerScroller->size();
    const float height = static_cast<float>(rows) * kRowHeight;
    // A new container drops the cells of an earlier fill. It must be in place, with its height
    // set, before onCreateItem adds to it.
    m_ContainerScroller->setContainer(create<Layer>());
    m_ContainerScroller->setContentSize({view.width, height});
    // Heights count from the bottom, so this offset brings the top row into view: 400 - 540 =
    // -140.
    m_ContainerScroller->setContentOffset({0, view.height - height});
}

void GeneralHandBookLayer::onCreateItem(int index, const JsonValue& general) {
    auto* cell = LayoutReaderHelper::createLayer<GeneralHandBookItem>("node_general_HandBook_Item");
    if (!cell) return;
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Index 7 falls in column 1, row 1; in a content 540 high its bottom edge is at 540 - 2 * 180
    // = 180.
    cell->setPosition({static_cast<float>(column) * cell->size().width,
                       m_ContainerScroller->contentSize().height - static_cast<float>(row + 1) * kRowHeight});
    cell->revalidate(index, general, isHasCollect(general["id"].parseInt()));
    m_ContainerScroller->container()->addChild(cell);
}

}  // namespace tarvo
