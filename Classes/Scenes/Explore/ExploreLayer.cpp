/*
 * Fills a list pane with one cell per exploration slot and keeps those cells in step with the
 * player's data. Both entering and refreshing join the records with the table anew, so no slot is
 * stored here. Cells are built in onEnter; later changes reach them through refreshExploreItem,
 * which ExploreListItem calls on its ancestor after a successful reply.
 */
#include "Classes/Scenes/Explore/ExploreLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/Explore/ExploreListItem.h"
#include "Classes/Scenes/Explore/ExploreSlot.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

std::vector<ExploreSlot> playerSlots() {
    return exploreSlots(GamePlayerMgr::getExploreInfoData(), getRows(&DatModule::adv));
}

std::optional<int> runningEnd() {
    return explorationEnd(GamePlayerMgr::getExploreInfoData(), getRows(&DatModule::adv));
}

}  // namespace

void ExploreLayer::bind(Binder& b) {
    b.member("m_exploreListPane", m_exploreListPane);
    b.control("onDoNothing", &ExploreLayer::onDoNothing);
    b.control("onClose", &ExploreLayer::close);
}

void ExploreLayer::onEnter() {
    m_exploreListPane->clear();
    const bool noneExploring = !runningEnd();
    for (const ExploreSlot& slot : playerSlots()) onCreateExploreItem(slot, noneExploring);
}

void ExploreLayer::onCreateExploreItem(const ExploreSlot& slot, bool noneExploring) {
    auto* cell = LayoutReaderHelper::createLayer<ExploreListItem>("auto_Explore_Item", m_exploreListPane,
                                                                  m_exploreListPane->size());
    if (!cell) return;
    // The slot type is the cell's key: refreshExploreItem finds the cell again by this tag.
    cell->setTag(slot.type);
    m_exploreListPane->appendChild(cell);
    cell->setBackGroundImage(slot.background);
    cell->revalidate(slot, noneExploring);
}

void ExploreLayer::refreshExploreItem() {
    const auto end = runningEnd();
    for (const ExploreSlot& slot : playerSlots()) {
        auto* cell = m_exploreListPane->getContentPane()->childByTag<ExploreListItem>(slot.type);
        // The second argument means the same as noneExploring in onEnter: while one slot explores,
        // idle cells disable their buttons.
        if (cell) cell->revalidate(slot, !end);
    }
    MainScene* hub = GameManager::sharedGameManager().mainScene;
    // While nothing explores, the hub gets false and 0.
    if (hub) hub->refreshExploreState(end.has_value(), end.value_or(0));
}

}  // namespace tarvo
