/*
 * Keeps the server's last boss list in m_bossCenter and builds the cells from it: the player's own
 * boss, then friends' bosses, then rewards. A claimed reward is erased from that stored reply and
 * the cells are built anew, with no further request. Independently of this, the posters of the
 * switched-on bosses take turns while the screen is on the stage.
 */
#include "Classes/Scenes/Boss/UIBossList.h"

#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Boss/BossListNode.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr int kAdTag = 100;
constexpr float kAdSeconds = 5;

std::vector<std::string> switchedOnAds() {
    std::vector<std::string> ads;
    for (const JsonValue& boss : getRows(&DatModule::bossbase)) {
        if (boss["switch"].asString() == "1") ads.push_back(boss["adpic"].asString());
    }
    return ads;
}

}  // namespace

void UIBossList::bind(Binder& b) {
    b.member("m_bossListPane", m_bossListPane);
    b.member("m_adpane", m_adpane);
    b.member("m_emptyList", m_emptyList);
    b.control("onFilter", &UIBossList::onFilter);
}

void UIBossList::onLayoutLoaded() {
    onFilter();
}

void UIBossList::onEnter() {
    m_ads = switchedOnAds();
    if (!m_ads.empty()) showAd(0);
    // A single poster needs no timer. This condition also ensures that swichAd() never takes a
    // remainder by zero.
    if (m_ads.size() > 1) schedule(&UIBossList::swichAd, {.interval = kAdSeconds});
}

void UIBossList::onExit() {
    // Pairs with the schedule in onEnter(), which starts again from the first poster.
    unschedule(&UIBossList::swichAd);
}

void UIBossList::showAd(std::size_t index) {
    m_adIndex = index;
    auto* poster = create<Sprite>(getUpgradablePathFromRelativePath("ad/" + m_ads[index]));
    poster->centerIn(m_adpane->size());
    // The old poster goes just before the new one takes over its tag, so the pane holds one poster
    // at a time.
    m_adpane->removeChildByTag(kAdTag);
    m_adpane->addChild(poster, kAdTag, kAdTag);
}

void UIBossList::swichAd() {
    // Wraps round at the end: with three posters the index runs 0, 1, 2, 0.
    showAd((m_adIndex + 1) % m_ads.size());
}

void UIBossList::onFilter() {
    HttpNetworkManager::requestBossList({this, &UIBossList::onResponseListComplete});
}

void UIBossList::onResponseListComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    m_bossCenter = reply.data();
    revalidateBossList();
}

void UIBossList::revalidateBossList() {
    m_bossListPane->clear();
    const JsonValue& own = m_bossCenter.get(BossListNode::kOwnBoss);
    // The player may have no boss, in which case the own part carries a null boss and gets no
    // cell.
    if (!own["boss"].isNull()) creatListNode(BossListNode::kOwnBoss, own);
    for (const JsonValue& owner : m_bossCenter.get(BossListNode::kFriendsBoss).asArray()) {
        creatListNode(BossListNode::kFriendsBoss, owner);
    }
    for (const auto& [key, reward] : m_bossCenter.get(BossListNode::kReward).asObject()) {
        // Wraps the reward up with its key again, the form in which the cell expects it.
        creatListNode(BossListNode::kReward, JsonObject{{key, reward}});
    }
    // Counts the cells that were really added, so the note also appears if no cell could be
    // created.
    m_emptyList->setVisible(m_bossListPane->getContentPane()->children().empty());
}

void UIBossList::creatListNode(std::string_view kind, const JsonValue& data) {
    auto* cell = LayoutReaderHelper::createLayer<BossListNode>("node_boss_list", this);
    if (!cell) return;
    m_bossListPane->appendChild(cell);
    cell->revalidate(kind, data);
}

void UIBossList::refreshBossList(const std::string& rewardKey) {
    // The key may belong to the cell that asked for the refresh, so it has to be used before the
    // rebuild clears the cells.
    m_bossCenter[BossListNode::kReward].erase(rewardKey);
    revalidateBossList();
}

}  // namespace tarvo
