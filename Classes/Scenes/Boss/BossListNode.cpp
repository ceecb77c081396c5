/*
 * Fills a cell in one of two ways, by the kind it is given. A boss that still has time left shows
 * its health and a challenge button, which fetches the boss's details and then switches to the
 * battle scene. An uncollected reward shows the winner's name and a button that claims it, opens
 * the prize popup and has the surrounding screen drop the cell. Each path stores the key its
 * request needs, the owner's uid or the reward's key, before its button can be pressed.
 */
#include "Classes/Scenes/Boss/BossListNode.h"

#include <fmt/core.h>

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/Photo.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/Boss/RewardPopup.h"
#include "Classes/Scenes/Boss/UIBossList.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"

namespace tarvo {
namespace {

constexpr int kHealthBarTag = 1;  // over its track and under its text

}  // namespace

void BossListNode::bind(Binder& b) {
    b.member("m_progressPane", m_progressPane);
    b.member("m_remainTimeLabel", m_remainTimeLabel);
    b.member("m_challengPane", m_challengPane);
    b.member("m_FriendPhoto", m_FriendPhoto);
    b.member("m_pRank2", m_pRank2);
    b.member("m_getRewardBtn", m_getRewardBtn);
    b.member("m_pName", m_pName);
    b.member("m_progressLbl", m_progressLbl);
    b.member("m_LastKillerName", m_LastKillerName);
    b.member("m_LastKillerTitle", m_LastKillerTitle);
    b.control("onChallenge", &BossListNode::onChallenge);
    b.control("onGetReward", &BossListNode::onGetReward);
}

void BossListNode::revalidate(std::string_view kind, const JsonValue& data) {
    if (kind != kReward) return showBoss(data);
    // A reward arrives as an object with its key, because the claim request needs that key. The
    // list screen passes one entry per cell.
    for (const auto& [key, reward] : data.asObject()) showReward(key, reward);
}

void BossListNode::showBoss(const JsonValue& owner) {
    const JsonValue& boss = owner["boss"];
    showGeneral(owner["name"].asString(), boss);
    const int expiry = boss["expire_time"].asInt();
    // The difference is negative while the expiry lies ahead: with 100 seconds left it is -100.
    // From zero on the boss has gone, and the cell keeps just the general's picture, level and
    // name.
    if (getTimeDiffBetweenNowAndServerTime(expiry) >= 0) return;

    m_ownerUid = owner["uid"].asInt();
    m_challengPane->setVisible(true);
    m_remainTimeLabel->setString(getString("boss_lasttime") + ":" + getRelativeCNTime(expiry));
    showHealth(boss["hp_total"].asInt(), boss["hp_total_max"].asInt());
}

void BossListNode::showReward(const std::string& key, const JsonValue& reward) {
    showGeneral(reward["name"].asString(), reward);
    // Any status but 0 leaves the claim button and the winner hidden.
    if (reward["status"] != 0) return;
    m_rewardKey = key;
    m_getRewardBtn->setVisible(true);
    m_LastKillerTitle->setVisible(true);
    m_LastKillerName->setString(reward["winner_name"].asString());
}

void BossListNode::showGeneral(const std::string& ownerName, const JsonValue& boss) {
    const int sid = boss["embattle_icon_sid"].asInt();
    m_FriendPhoto->revalidate(sid);
    m_pRank2->setString(jointStringAndInt("Lv", boss["level"].asInt()));
    // The name line is written only if a general can be created for this sid; the photo and the
    // level are set either way.
    if (const Samuri* general = Samuri::createWithSid(stringForInt(sid))) {
        m_pName->setString(ownerName + getString("boss_hint1") + general->getSamuriName());
    }
}

void BossListNode::showHealth(int left, int maximum) {
    m_progressPane->setVisible(true);
    m_progressLbl->setString(fmt::format("{}/{}", left, maximum));
    ProgressBar* bar = addProgressBar(*m_progressPane, "ui_boss_list_item_progress_fg.png", kHealthBarTag);
    // A maximum of zero would leave nothing to divide by, so the bar then keeps its initial
    // percentage while the text still reads "0/0".
    if (maximum > 0) bar->setPercentage(barPercentage(left, maximum));
}

void BossListNode::onChallenge() {
    getPreEnemyForBoss(m_ownerUid);
}

void BossListNode::getPreEnemyForBoss(int ownerUid) {
    HttpNetworkManager::requestBossInfo({this, &BossListNode::onHttpResponseBossInfoComplete},
                                        stringForInt(ownerUid));
}

void BossListNode::onHttpResponseBossInfoComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    // The details are stored before the scene change, so they are in place when the boss scene
    // starts.
    GamePlayerMgr::sharedPlayer().setBossInfoData(reply.response());
    GameManager& game = GameManager::sharedGameManager();
    game.addLoading();
    game.runSceneWithID(SCENE_ID_BOSS, reply.data()["boss"]["owner"].parseInt());
}

void BossListNode::onGetReward() {
    HttpNetworkManager::requestWinBossReward({this, &BossListNode::responseGetWinReward}, m_rewardKey);
}

void BossListNode::responseGetWinReward(const CallReply& reply) {
    if (!reply.ok()) return;
    RewardPopup::show(reply.data()["bonus"]);
    // This comes last because the refresh clears the list, this cell with it. The popup is not
    // touched, as it hangs on the scene. A cell outside a boss list screen refreshes nothing.
    if (auto* screen = findAncestor<UIBossList>()) screen->refreshBossList(m_rewardKey);
}

}  // namespace tarvo
