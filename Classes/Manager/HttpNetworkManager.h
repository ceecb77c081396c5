// One sender for each request that the game makes of its three servers.
#pragma once

#include <string>
#include <vector>

#include "Classes/Utilites/CallReply.h"
#include "Classes/Utilites/FormReply.h"
#include "engine/core/Service.h"

namespace tarvo {

// A game-server sender puts up the busy overlay, and its reply's delta is merged after the callback.
// Those marked "merge off" leave the merge to the callback: CallReply::mergeBaseData().
//     HttpNetworkManager::requestLockSamuri({this, &UISamuriList::onLocked}, uid);
class HttpNetworkManager final : public Service<HttpNetworkManager> {
public:
    using Uids = std::vector<std::string>;
    enum class Payment { Coin, Gold };

    // It has no state, so the senders can be called without it.
    static HttpNetworkManager& sharedHttpManager() { return shared(); }
    static void purgeHttpMgr() { purge(); }

    // The forms on the road into the game. The caller shows the overlay and reads the plain JSON reply.
    static void requestLoginServerUrl(const FormCallback& done);
    static void requestRegisterAccount(const FormCallback& done, const std::string& userName,
                                       const std::string& password);
    static void requsetLoginNew(const FormCallback& done, const std::string& userName,
                                const std::string& password);
    // These three name the device in place of a user. The local account server does not take them.
    static void requestVisitorLogin(const FormCallback& done);
    static void requestCheckAccount(const FormCallback& done);
    static void requestGameServerUrl(const FormCallback& done);
    // Also makes that entry of the login's server list the server of all later calls.
    static void loginGameSever(const FormCallback& done, int serverIndex);

    // The player.
    static void requestPlayerInit(const ReplyCallback& done);  // no overlay
    static void requestSetPlayerName(const ReplyCallback& done, const std::string& name);
    static void requestSetArea(const ReplyCallback& done, const std::string& areaId);
    static void requestSetSamuriPhoto(const ReplyCallback& done, const std::string& generalUid);
    static void requestUnlockFormationTeam(const ReplyCallback& done, const std::string& teamId);
    static void requestSetSamuriFormation(const ReplyCallback& done, const JsonValue& teams);
    static void requestSaveTutorial(const ReplyCallback& done, const JsonValue& progress);  // no overlay

    // Stages and battles.
    static void requestExploreData(const ReplyCallback& done, int stageId, int step);  // merge off
    static void requestBattleData(const ReplyCallback& done, int stageId, int step,
                                  const JsonValue& formation, const JsonValue& enemyFormation);  // merge off
    static void requestUseSpRestore(const ReplyCallback& done);
    static void requestUseCpRestore(const ReplyCallback& done);

    // Generals.
    static void requestLockSamuri(const ReplyCallback& done, const std::string& generalUid);
    static void requestUnLockSamuri(const ReplyCallback& done, const std::string& generalUid);
    static void requestSamuriSyn(const ReplyCallback& done, const std::string& targetUid,
                                 const Uids& materials);
    static void requestSamuriPurge(const ReplyCallback& done, const std::string& targetUid,
                                   const Uids& materials);
    static void requestSamuriForge(const ReplyCallback& done, const std::string& generalUid,
                                   const std::string& itemUid);  // merge off
    static void requestSamuraiEquip(const ReplyCallback& done, const std::string& generalUid,
                                    const std::string& itemUid);
    static void requestSamuraiUnload(const ReplyCallback& done, const std::string& generalUid);
    static void requsetsGetSamuraiCollect(const ReplyCallback& done);
    static void requestFormularSynthesis(const ReplyCallback& done, const std::string& formulaId,
                                         Payment payment);

    // Arena and bosses.
    static void requestPVPInfo(const ReplyCallback& done);
    static void requestPvpEnemy(const ReplyCallback& done);
    static void requestPVPLeaderBoadList(const ReplyCallback& done);
    static void requestExchangeScoreBonus(const ReplyCallback& done, const std::string& bonusId);
    static void requestArenaPvpBattle(const ReplyCallback& done, const JsonValue& formation,
                                      const std::string& opponentUid);  // merge off
    static void requestBossList(const ReplyCallback& done);
    static void requestBossInfo(const ReplyCallback& done, const std::string& ownerUid);
    static void requestWinBossReward(const ReplyCallback& done, const std::string& rewardKey);
    static void requestBossBattle(const ReplyCallback& done, const JsonValue& formation,
                                  const std::string& ownerUid);  // merge off

    // The endless tower.
    static void requestGetInfoStageInitData(const ReplyCallback& done);
    static void requestGetInfoEnemyTeam(const ReplyCallback& done);
    static void requestGetInfoBattelCount(const ReplyCallback& done);
    static void requestGetUseSpRestore(const ReplyCallback& done);
    static void requestGetInfoBattle(const ReplyCallback& done, const JsonValue& formation,
                                     const JsonValue& enemyTeam);  // merge off

    // Exploration; the slots are "1" to "3".
    static void requestExplore(const ReplyCallback& done);
    static void requestExploreStart(const ReplyCallback& done, const std::string& slot);
    static void requestExploreCollect(const ReplyCallback& done, const std::string& slot);
    static void requestExploreClearCD(const ReplyCallback& done, const std::string& slot);
    static void requestExploreCancel(const ReplyCallback& done, const std::string& slot);

    // Friends.
    static void requestFriendsInfo(const ReplyCallback& done);
    static void requestFriendApply(const ReplyCallback& done, const std::string& uidOrName);
    static void requestSayHello(const ReplyCallback& done, const std::string& playerUid);
    static void requestFriendCancel(const ReplyCallback& done, const std::string& playerUid);
    static void requestFriendDelete(const ReplyCallback& done, const std::string& playerUid);
    static void requestFriendAccept(const ReplyCallback& done, const std::string& playerUid);
    static void requestRecommend(const ReplyCallback& done, const std::string& code);

    // Shop, bag and reward box.
    static void requestShopList(const ReplyCallback& done);
    static void requestBuyItem(const ReplyCallback& done, const std::string& offerId);
    static void requestFinishBuyOrder(const ReplyCallback& done, const JsonValue& order);
    static void requestLotteryCardList(const ReplyCallback& done);
    static void requestLotteryCard(const ReplyCallback& done, const std::string& offerId);
    static void requestUseItemInPropsBox(const ReplyCallback& done, const std::string& itemUid);
    static void requestSellItemInPropsBox(const ReplyCallback& done, const std::string& itemUid);
    static void requestCollectTemppackItem(const ReplyCallback& done, const std::string& entryUid);
    static void requestReceiveAllTemppackItem(const ReplyCallback& done);
    static void requestReceiveAllTemppackSamuri(const ReplyCallback& done);

    // Achievements and daily missions.
    static void requestAchievementList(const ReplyCallback& done);
    static void requestDoneAchievement(const ReplyCallback& done, const std::string& id);
    static void requestCompleteAchievement(const ReplyCallback& done, const std::string& id);
    static void requestTaskList(const ReplyCallback& done);
    static void requestDoneTask(const ReplyCallback& done, const std::string& id);
};

}  // namespace tarvo
