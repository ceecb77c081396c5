// The popups that the hub opens over itself.
#include "Classes/Scenes/MainScene.h"

#include "Classes/Components/Makers.h"
#include "Classes/Scenes/Explore/ExploreLayer.h"
#include "Classes/Scenes/Level/UILoseBattle.h"
#include "Classes/Scenes/MainLayer/Anouncement/UIAnoncement.h"

namespace tarvo {
namespace {

constexpr int kAnnouncementTag = 1111;

}  // namespace

void MainScene::popUpAnnouncement() {
    if (childByTag(kAnnouncementTag)) return;
    if (auto* popup = openPopup<UIAnoncement>(*this, "menu_fq")) {
        popup->setTag(kAnnouncementTag);
        popup->setZOrder(kAnnouncementTag);
    }
}

void MainScene::popUpBattleLoseUI() {
    openPopup<UILoseBattle>(*this, "battle_lose");
}

void MainScene::popUpRewardBox() {}

void MainScene::popUpFirstPurchurse() {}

void MainScene::popUpDailyTask() {}

void MainScene::popUpExplore() {
    openPopup<ExploreLayer>(*this, "auto_Explore");
}

}  // namespace tarvo
