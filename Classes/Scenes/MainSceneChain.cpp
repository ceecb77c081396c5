// What the hub leads the player to next, each time the home layer comes up.
#include "Classes/Scenes/MainScene.h"

#include "Classes/Constants/TutorialKey.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/MainLayer/MainTop.h"
#include "Classes/Utilites/DatModule.h"

namespace tarvo {
namespace {

bool isDue(const char* phase) {
    return !GameManager::sharedGameManager().isTutorialDoneBykey(phase);
}

}  // namespace

// Everything is decided afresh from the player's data, so an interrupted phase simply begins again.
void MainScene::popUpTutorial() {
    GameManager& manager = GameManager::sharedGameManager();
    const JsonValue& user = GamePlayerMgr::getUserInfoData();
    const bool giftIsDue = user["is_get_daily_bonus"].asInt() == 0;

    if (manager.istutorialEnd()) return giftIsDue ? popUpDailyView() : verifyPurchase();
    if (isDue(TutorialKey::Name) && user["name"] == "") return manager.startTutorialPhase(TutorialKey::Name);
    if (isDue(TutorialKey::Area) && user["area"].asInt() == 0) {
        return manager.startTutorialPhase(TutorialKey::Area);
    }
    if (giftIsDue) return popUpDailyView();
    if (isDue(TutorialKey::SelectShop)) return manager.startTutorialPhase(TutorialKey::SelectShop);
    if (!isDue(TutorialKey::Formation)) return manager.startTutorialPhase(TutorialKey::Battle);
    // The draw screen and the generals list start their phases themselves.
    if (isDue(TutorialKey::SecondDraw)) return goToMenu(LAYER_ID_SHOP_LOTTERY_CARD);
    if (isDue(TutorialKey::Merge)) return manager.startTutorialPhase(TutorialKey::Merge);
    goToMenu(LAYER_ID_SAMURILIST);
}

void MainScene::requestSetNameComplete(const CallReply& reply) {
    if (!reply.ok()) {
        DatModule::sharedDatModule().userData["user"]["name"] = "";
        popUpEntryNameView();
        return;
    }
    GameManager& manager = GameManager::sharedGameManager();
    m_TopView->setPlayerName();
    manager.saveTutorialProgress(TutorialKey::Name);
    if (isDue(TutorialKey::Area)) manager.startTutorialPhase(TutorialKey::Area);
}

}  // namespace tarvo
