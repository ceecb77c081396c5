// The popups that the hub opens over itself.
#include "Classes/Scenes/MainScene.h"

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/DailyReward/HUDDailyReward.h"
#include "Classes/Scenes/Explore/ExploreLayer.h"
#include "Classes/Scenes/Level/UILoseBattle.h"
#include "Classes/Scenes/MainLayer/Anouncement/UIAnoncement.h"
#include "Classes/Scenes/MainLayer/Area/HUDArea.h"
#include "Classes/Scenes/MainLayer/DailyTask/UIDailyTask.h"
#include "Classes/Scenes/MainLayer/EntryName/HudNameEntry.h"
#include "Classes/Scenes/MainLayer/FirstPurchurse/HUDFirstPurchurse.h"
#include "Classes/Scenes/RewardBox/UIRewardBox.h"

namespace tarvo {
namespace {

// Serves as tag and as z-order. Being higher than kMapTag, it puts the announcement in front of
// the map when both are open.
constexpr int kAnnouncementTag = 1111;
constexpr int kMapTag = 1000;

}  // namespace

void MainScene::popUpAnnouncement() {
    // The tag marks an open announcement, so a second call while it is up does nothing.
    if (childByTag(kAnnouncementTag)) return;
    if (auto* popup = openPopup<UIAnoncement>(*this, "menu_fq")) {
        popup->setTag(kAnnouncementTag);
        popup->setZOrder(kAnnouncementTag);
    }
}

void MainScene::popUpBattleLoseUI() {
    openPopup<UILoseBattle>(*this, "battle_lose");
}

void MainScene::popUpRewardBox() {
    openPopup<UIRewardBox>(*this, "menu_rewardBox");
}

void MainScene::popUpFirstPurchurse() {
    openPopup<HUDFirstPurchurse>(*this, "hud_firstPurchuse");
}

void MainScene::popUpDailyTask() {
    openPopup<UIDailyTask>(*this, "menu_task");
}

void MainScene::popUpDailyView() {
    // Opened on the parent rather than on the hub, unlike the other popups here; while the hub has
    // no parent, nothing opens.
    if (Node* scene = parent()) openPopup<HUDDailyReward>(*scene, "hud_daily_reward", PopupEntry::PopIn);
}

void MainScene::popUpEntryNameView() {
    // The tutorial is hidden even when the entry view is already open, since the check for a
    // second one comes after.
    GameManager::sharedGameManager().hideTutorial();
    // Looks for an open view by type, as this popup gets no tag. The method is reached both from
    // the Name notice and from a refused name.
    if (!childrenOfType<HudNameEntry>().empty()) return;
    openPopup<HudNameEntry>(*this, "hud_name_entry", PopupEntry::PopIn);
}

void MainScene::popUpMap() {
    GameManager::sharedGameManager().hideTutorial();
    if (auto* map = openPopup<HUDArea>(*this, "hud_area", PopupEntry::PopIn)) {
        map->setTag(kMapTag);
        map->setZOrder(kMapTag);
    }
}

void MainScene::popUpExplore() {
    openPopup<ExploreLayer>(*this, "auto_Explore");
}

}  // namespace tarvo
