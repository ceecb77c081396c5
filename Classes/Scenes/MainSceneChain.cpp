// What the hub leads the player to next, each time the home layer comes up.
#include "Classes/Scenes/MainScene.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"

namespace tarvo {

void MainScene::popUpTutorial() {
    const bool giftSeen = GamePlayerMgr::getUserInfoData()["is_get_daily_bonus"].asInt() != 0;
    if (GameManager::sharedGameManager().istutorialEnd() && !giftSeen) popUpDailyView();
}

}  // namespace tarvo
