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

bool isPlayerExploring() {
    return isAnySlotExploring(GamePlayerMgr::getExploreInfoData());
}

}  // namespace

void ExploreLayer::bind(Binder& b) {
    b.member("m_exploreListPane", m_exploreListPane);
    b.control("onDoNothing", &ExploreLayer::onDoNothing);
    b.control("onClose", &ExploreLayer::close);
}

void ExploreLayer::onEnter() {
    m_exploreListPane->clear();
    for (const ExploreSlot& slot : playerSlots()) onCreateExploreItem(slot, !isPlayerExploring());
}

void ExploreLayer::onCreateExploreItem(const ExploreSlot& slot, bool noneExploring) {
    auto* cell = LayoutReaderHelper::createLayer<ExploreListItem>("auto_Explore_Item", m_exploreListPane,
                                                                  m_exploreListPane->size());
    if (!cell) return;
    cell->setTag(slot.type);
    m_exploreListPane->appendChild(cell);
    cell->setBackGroundImage(slot.background);
    cell->revalidate(slot, noneExploring);
}

void ExploreLayer::refreshExploreItem() {
    const bool exploring = isPlayerExploring();
    int endTime = 0;
    for (const ExploreSlot& slot : playerSlots()) {
        if (slot.status == ExploreSlot::kExploring) endTime = slot.endTime;
        auto* cell = m_exploreListPane->getContentPane()->childByTag<ExploreListItem>(slot.type);
        if (cell) cell->revalidate(slot, !exploring);
    }
    if (MainScene* hub = GameManager::sharedGameManager().mainScene)
        hub->refreshExploreState(exploring, endTime);
}

}  // namespace tarvo
