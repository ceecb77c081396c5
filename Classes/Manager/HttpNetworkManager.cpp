/*
 * Turns the senders into game-server calls, at most one each: a method name such as "samurai.lock"
 * and a list of positional arguments, sent as a batch of one request. Three helpers stack on each
 * other: callWithoutMerge() goes through call(), which puts up the busy overlay, and call() goes
 * through callQuietly(), which creates and sends the batch. The helper that a sender picks decides
 * whether the overlay shows and whether the reply's delta is merged without the callback's help.
 * No sender keeps state or looks at a reply; each just passes on the caller's `done`.
 */
#include "Classes/Manager/HttpNetworkManager.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/NetModule.h"

namespace tarvo {
namespace {

// Adds the single request and sends the batch before returning. The reference therefore points to
// a batch that is already on its way and is only good for settings that are read when the reply
// comes; callWithoutMerge() uses it for that, and the senders drop it. Without `arguments` the
// method gets an empty list.
NetModule& callQuietly(const ReplyCallback& done, std::string_view method, JsonArray arguments = {}) {
    NetModule& batch = *create<NetModule>();
    batch.addRequest(done, method, std::move(arguments));
    batch.send();
    return batch;
}

// The overlay goes up before the request leaves, so it is in place however soon the answer comes.
NetModule& call(const ReplyCallback& done, std::string_view method, JsonArray arguments = {}) {
    GameManager::sharedGameManager().addLoading();
    return callQuietly(done, method, std::move(arguments));
}

// For replies that a screen plays out bit by bit: an early merge would give the outcome away.
void callWithoutMerge(const ReplyCallback& done, std::string_view method, JsonArray arguments) {
    // The flag is set after the batch has been sent. This relies on the reply being handled later
    // than this statement: one handled inside send() would still be merged.
    call(done, method, std::move(arguments)).setIsUpdateData(false);
}

}  // namespace

// Quiet concerns the overlay alone. The reply's delta is merged as for call().
void HttpNetworkManager::requestPlayerInit(const ReplyCallback& done) {
    callQuietly(done, "player.init");
}

void HttpNetworkManager::requestSetPlayerName(const ReplyCallback& done, const std::string& name) {
    call(done, "player.set_name", {name});
}

void HttpNetworkManager::requestSetArea(const ReplyCallback& done, const std::string& areaId) {
    call(done, "player.set_area", {areaId});
}

// The picture is named by the uid of a general, not by the sid that GamePlayerMgr's frame getters
// take.
void HttpNetworkManager::requestSetSamuriPhoto(const ReplyCallback& done, const std::string& generalUid) {
    call(done, "player.set_embattle_icon", {generalUid});
}

void HttpNetworkManager::requestUnlockFormationTeam(const ReplyCallback& done, const std::string& teamId) {
    call(done, "player.unlock_embattle_team", {teamId});
}

// The list holds one argument, the whole object of teams; its members are not spread out as
// arguments of their own.
void HttpNetworkManager::requestSetSamuriFormation(const ReplyCallback& done, const JsonValue& teams) {
    call(done, "player.set_embattle", {teams.asObject()});
}

void HttpNetworkManager::requestSaveTutorial(const ReplyCallback& done, const JsonValue& progress) {
    callQuietly(done, "tutorial.save_progress", {progress});
}

// Both numbers travel as strings: stage 12, step 3 goes out as ["12", "3"]. requestBattleData()
// sends the same pair as JSON numbers, so the two argument lists are not interchangeable.
void HttpNetworkManager::requestExploreData(const ReplyCallback& done, int stageId, int step) {
    callWithoutMerge(done, "stage.move", {stringForInt(stageId), stringForInt(step)});
}

// The order is stage, step, own formation, enemy formation. The last two have the same type, so
// swapping them would still compile.
void HttpNetworkManager::requestBattleData(const ReplyCallback& done, int stageId, int step,
                                           const JsonValue& formation, const JsonValue& enemyFormation) {
    callWithoutMerge(done, "arena.stage_battle",
                     {stageId, step, formation.asObject(), enemyFormation.asObject()});
}

void HttpNetworkManager::requestUseSpRestore(const ReplyCallback& done) {
    call(done, "stage.use_sp_restore");
}

// This one belongs to the "arena" methods, while requestUseSpRestore() belongs to "stage" and the
// tower has its own in requestGetUseSpRestore().
void HttpNetworkManager::requestUseCpRestore(const ReplyCallback& done) {
    call(done, "arena.use_cp_restore");
}

void HttpNetworkManager::requestLockSamuri(const ReplyCallback& done, const std::string& generalUid) {
    call(done, "samurai.lock", {generalUid});
}

void HttpNetworkManager::requestUnLockSamuri(const ReplyCallback& done, const std::string& generalUid) {
    call(done, "samurai.unlock", {generalUid});
}

// The materials stay together as one nested array, so the method always gets two arguments: target
// "5" with materials "7" and "9" becomes ["5", ["7", "9"]].
void HttpNetworkManager::requestSamuriSyn(const ReplyCallback& done, const std::string& targetUid,
                                          const Uids& materials) {
    call(done, "samurai.merge", {targetUid, JsonArray(materials.begin(), materials.end())});
}

// Takes a list as requestSamuriSyn() does, but sends its first uid alone, as a plain string:
// target "5" with materials "7" and "9" becomes ["5", "7"].
void HttpNetworkManager::requestSamuriPurge(const ReplyCallback& done, const std::string& targetUid,
                                            const Uids& materials) {
    // front() needs a non-empty list. Returning here also comes before the overlay, so nothing is
    // left on screen; but `done` is not called either, and a caller that waits for it must check
    // the list first.
    if (materials.empty()) return;
    call(done, "samurai.purge", {targetUid, materials.front()});
}

// Has the same two arguments as requestSamuraiEquip(), but the callback must do the merge, or this
// reply's changes do not reach the player data.
void HttpNetworkManager::requestSamuriForge(const ReplyCallback& done, const std::string& generalUid,
                                            const std::string& itemUid) {
    callWithoutMerge(done, "samurai.forge", {generalUid, itemUid});
}

void HttpNetworkManager::requestSamuraiEquip(const ReplyCallback& done, const std::string& generalUid,
                                             const std::string& itemUid) {
    call(done, "samurai.samurai_equip", {generalUid, itemUid});
}

void HttpNetworkManager::requestSamuraiUnload(const ReplyCallback& done, const std::string& generalUid) {
    call(done, "samurai.samurai_unload", {generalUid});
}

void HttpNetworkManager::requsetsGetSamuraiCollect(const ReplyCallback& done) {
    call(done, "samurai.get_samurai_collect");
}

// The payment goes out as a string flag: Gold gives "1", Coin gives "0". A third kind of payment
// would also become "0" unless this line is changed.
void HttpNetworkManager::requestFormularSynthesis(const ReplyCallback& done, const std::string& formulaId,
                                                  Payment payment) {
    call(done, "pack.compose", {formulaId, payment == Payment::Gold ? "1" : "0"});
}

void HttpNetworkManager::requestPVPInfo(const ReplyCallback& done) {
    call(done, "arena.get_pvp_info");
}

void HttpNetworkManager::requestPvpEnemy(const ReplyCallback& done) {
    call(done, "arena.get_pvp_enemy");
}

void HttpNetworkManager::requestPVPLeaderBoadList(const ReplyCallback& done) {
    call(done, "arena.get_pvp_rank_list");
}

void HttpNetworkManager::requestExchangeScoreBonus(const ReplyCallback& done, const std::string& bonusId) {
    call(done, "arena.exchange_pvp_score_bonus", {bonusId});
}

// The formation comes first and the opponent second, the reverse of this function's own parameter
// habit elsewhere of putting the uid first. requestBossBattle() uses the same order.
void HttpNetworkManager::requestArenaPvpBattle(const ReplyCallback& done, const JsonValue& formation,
                                               const std::string& opponentUid) {
    callWithoutMerge(done, "arena.pvp_battle", {formation.asObject(), opponentUid});
}

void HttpNetworkManager::requestBossList(const ReplyCallback& done) {
    call(done, "arena.get_boss_center");
}

// A boss is addressed by the uid of its owner, here and in requestBossBattle().
void HttpNetworkManager::requestBossInfo(const ReplyCallback& done, const std::string& ownerUid) {
    call(done, "arena.get_boss_info", {ownerUid});
}

void HttpNetworkManager::requestWinBossReward(const ReplyCallback& done, const std::string& rewardKey) {
    call(done, "arena.exchange_boss_battle_winner_bonus", {rewardKey});
}

void HttpNetworkManager::requestBossBattle(const ReplyCallback& done, const JsonValue& formation,
                                           const std::string& ownerUid) {
    callWithoutMerge(done, "arena.boss_battle", {formation.asObject(), ownerUid});
}

void HttpNetworkManager::requestGetInfoStageInitData(const ReplyCallback& done) {
    call(done, "infstage.get_init_data");
}

// Unlike requestExploreData(), it sends no stage or step and leaves the merge on.
void HttpNetworkManager::requestGetInfoEnemyTeam(const ReplyCallback& done) {
    call(done, "infstage.move");
}

// Despite the "Get" in its name this calls a buying method, so it must not be used just to read
// the count.
void HttpNetworkManager::requestGetInfoBattelCount(const ReplyCallback& done) {
    call(done, "infstage.buy_count");
}

void HttpNetworkManager::requestGetUseSpRestore(const ReplyCallback& done) {
    call(done, "infstage.use_sp_restore");
}

// Only the two teams are sent, own formation first; there is no stage or step as in
// requestBattleData().
void HttpNetworkManager::requestGetInfoBattle(const ReplyCallback& done, const JsonValue& formation,
                                              const JsonValue& enemyTeam) {
    callWithoutMerge(done, "infstage.battle", {formation.asObject(), enemyTeam.asObject()});
}

void HttpNetworkManager::requestExplore(const ReplyCallback& done) {
    call(done, "adventure.get");
}

// The slot is passed on as it is, without a range check, and so it is in the three senders below.
void HttpNetworkManager::requestExploreStart(const ReplyCallback& done, const std::string& slot) {
    call(done, "adventure.explore", {slot});
}

void HttpNetworkManager::requestExploreCollect(const ReplyCallback& done, const std::string& slot) {
    call(done, "adventure.collect", {slot});
}

void HttpNetworkManager::requestExploreClearCD(const ReplyCallback& done, const std::string& slot) {
    call(done, "adventure.clear_cd", {slot});
}

void HttpNetworkManager::requestExploreCancel(const ReplyCallback& done, const std::string& slot) {
    call(done, "adventure.cancel", {slot});
}

void HttpNetworkManager::requestFriendsInfo(const ReplyCallback& done) {
    call(done, "friend.get_friends_info");
}

// The text goes out without a mark that tells whether it is a uid or a name. The other senders for
// a single friend take a uid only.
void HttpNetworkManager::requestFriendApply(const ReplyCallback& done, const std::string& uidOrName) {
    call(done, "friend.send", {uidOrName});
}

void HttpNetworkManager::requestSayHello(const ReplyCallback& done, const std::string& playerUid) {
    call(done, "friend.hello", {playerUid});
}

void HttpNetworkManager::requestFriendCancel(const ReplyCallback& done, const std::string& playerUid) {
    call(done, "friend.cancel", {playerUid});
}

void HttpNetworkManager::requestFriendDelete(const ReplyCallback& done, const std::string& playerUid) {
    call(done, "friend.delete", {playerUid});
}

void HttpNetworkManager::requestFriendAccept(const ReplyCallback& done, const std::string& playerUid) {
    call(done, "friend.accept", {playerUid});
}

void HttpNetworkManager::requestRecommend(const ReplyCallback& done, const std::string& code) {
    call(done, "friend.input_recommend_code", {code});
}

void HttpNetworkManager::requestShopList(const ReplyCallback& done) {
    call(done, "shop.get_item_shop");
}

void HttpNetworkManager::requestBuyItem(const ReplyCallback& done, const std::string& offerId) {
    call(done, "shop.buy_item", {offerId});
}

// The order is one argument, passed whole.
void HttpNetworkManager::requestFinishBuyOrder(const ReplyCallback& done, const JsonValue& order) {
    call(done, "shop.finish_order", {order});
}

void HttpNetworkManager::requestLotteryCardList(const ReplyCallback& done) {
    call(done, "shop.get_samurai_shop");
}

void HttpNetworkManager::requestLotteryCard(const ReplyCallback& done, const std::string& offerId) {
    call(done, "shop.buy_samurai_shop", {offerId});
}

// Only the uid is sent, with no amount; the same holds for selling.
void HttpNetworkManager::requestUseItemInPropsBox(const ReplyCallback& done, const std::string& itemUid) {
    call(done, "pack.use_item", {itemUid});
}

void HttpNetworkManager::requestSellItemInPropsBox(const ReplyCallback& done, const std::string& itemUid) {
    call(done, "pack.sell", {itemUid});
}

void HttpNetworkManager::requestCollectTemppackItem(const ReplyCallback& done, const std::string& entryUid) {
    call(done, "tmppack.get", {entryUid});
}

void HttpNetworkManager::requestReceiveAllTemppackItem(const ReplyCallback& done) {
    call(done, "tmppack.get_all_items");
}

// Items and generals are fetched by separate methods, so emptying the box of both takes two
// requests.
void HttpNetworkManager::requestReceiveAllTemppackSamuri(const ReplyCallback& done) {
    call(done, "tmppack.get_all_samurai");
}

void HttpNetworkManager::requestAchievementList(const ReplyCallback& done) {
    call(done, "achievement.get");
}

// "Done" here means collecting the bonus. Reporting an achievement as complete is
// requestCompleteAchievement(), which calls another method with the same id.
void HttpNetworkManager::requestDoneAchievement(const ReplyCallback& done, const std::string& id) {
    call(done, "achievement.bonus", {id});
}

void HttpNetworkManager::requestCompleteAchievement(const ReplyCallback& done, const std::string& id) {
    call(done, "achievement.complete", {id});
}

void HttpNetworkManager::requestTaskList(const ReplyCallback& done) {
    call(done, "dailymission.get");
}

// As with requestDoneAchievement(), this asks for the bonus.
void HttpNetworkManager::requestDoneTask(const ReplyCallback& done, const std::string& id) {
    call(done, "dailymission.bonus", {id});
}

}  // namespace tarvo
