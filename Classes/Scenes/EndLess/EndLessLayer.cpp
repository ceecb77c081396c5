/*
 * Shows the player's standing in the endless tower and starts the climb. The record lives in the
 * shared DatModule; each successful reply replaces it, and revalidate() redraws all the labels,
 * the bar, the prize panel and the countdown from it. The prize panel opens at the next milestone
 * and moves to another when that one's button is pressed. Starting a battle first checks the
 * tries: with none left an alert leads to a request for more, otherwise the endless stage is set
 * up and the scene changes.
 */
#include "Classes/Scenes/EndLess/EndLessLayer.h"

#include <algorithm>

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

namespace tarvo {
namespace {

constexpr int kMilestones = 10;
constexpr int kFloorsPerMilestone = 10;
constexpr float kBarStretch = 1.23f;
// From a milestone's button to its prize panel; the last one's must stay on the screen.
constexpr float kPanelOffset = 20;
constexpr float kLastPanelOffset = -100;
constexpr int kResetDelay = 60;  // seconds past midnight

// Returns a reference into shared data, so a reply assigned to it outlives this layer and is there
// at its next visit.
JsonValue& towerRecord() {
    return DatModule::sharedDatModule().endlessData;
}

int recorded(std::string_view key) {
    return towerRecord().get(key).asInt();
}

int nextResetTime() {
    const int now = Clock::seconds();
    // One minute after the next midnight: at 23:59:00 this is 60 + 60 = 120 seconds from now.
    return now + secondsToMidnight(now) + kResetDelay;
}

bool beTheSameDay(int time) {
    return localDay(time) == localDay(Clock::seconds());
}

// A climb that has not been lost goes on without a new try.
bool isOutOfTries() {
    // All three conditions must hold. A count of 0 from an earlier day does not block the player,
    // because the last climb then fails the same-day check.
    return recorded("inf_times") < 1 && recorded("last_inf_result") != 1 &&
           beTheSameDay(recorded("last_inf_time"));
}

}  // namespace

void EndLessLayer::bind(Binder& b) {
    b.member("m_old_Total", m_old_Total);
    b.member("m_max_Total", m_max_Total);
    b.member("m_now_figNum", m_now_figNum);
    b.member("m_cutDownTime", m_cutDownTime);
    b.member("m_FightPrize", m_FightPrize);
    b.member("m_pProgressAvatar", m_pProgressAvatar);
    b.member("m_Photo", m_Photo);
    b.member("m_propsRare", m_propsRare);
    b.member("m_ItemName", m_ItemName);
    b.member("m_figPrize", m_figPrize);
    b.control("onClosePrizeItem", &EndLessLayer::onClosePrizeItem);
    b.control("onShowFightPrize", &EndLessLayer::onShowFightPrize);
    b.control("onStartBattle", &EndLessLayer::onStartBattle);
}

void EndLessLayer::onLayoutLoaded() {
    // The bar is made in code and takes over the anchor and position of a node from the layout,
    // under the same parent. It must exist before the first reply, since revalidate() sets its
    // percentage.
    m_pProgressBar = create<ProgressBar>("ui_title_loading_fg.png");
    m_pProgressBar->setScale(kBarStretch, 1);
    m_pProgressBar->setAnchor(m_pProgressAvatar->anchor());
    m_pProgressBar->setPosition(m_pProgressAvatar->position());
    m_pProgressAvatar->parent()->addChild(m_pProgressBar);
}

void EndLessLayer::onEnter() {
    m_FightPrize->setVisible(false);
    HttpNetworkManager::requestGetInfoStageInitData({this, &EndLessLayer::OnResponGetInfoStageInitData});
}

void EndLessLayer::OnResponGetInfoStageInitData(const CallReply& reply) {
    // After a failed request the earlier record stays, and the screen is drawn from that.
    if (reply.ok()) towerRecord() = reply.data()["infstage_data"];
    revalidate();
}

void EndLessLayer::revalidate() {
    m_old_Total->setString(stringForInt(recorded("last_inf_floor")));
    m_now_figNum->setString(stringForInt(recorded("inf_times")));
    m_max_Total->setString(stringForInt(recorded("max_floor")));
    ShowPrizeItemCard(recorded("max_floor"));
    // The full bar stands for 10 * 10 = 100 floors, and it shows the current floor, not the best
    // one.
    onProgress(recorded("floor"), kMilestones * kFloorsPerMilestone);
    m_resetEndTime = nextResetTime();
    schedule(&EndLessLayer::onCoolDownTime);
}

void EndLessLayer::onProgress(int value, int total) {
    m_pProgressBar->setPercentage(barPercentage(value, total));
}

void EndLessLayer::onCoolDownTime() {
    // The difference is negative while the reset lies ahead, so turning the sign round gives the
    // seconds left.
    const int left = -getTimeDiffBetweenNowAndServerTime(m_resetEndTime);
    if (left > 0) {
        m_cutDownTime->setString(getTimeString(left));
    } else {
        // The countdown stops itself at zero. It starts again when revalidate() sets a new end
        // time.
        unschedule(&EndLessLayer::onCoolDownTime);
    }
}

void EndLessLayer::ShowPrizeItemCard(int bestFloor) {
    // Picks the milestone after the best floor: 37 gives 37 / 10 + 1 = 4, which is floor 40, and 0
    // gives 1. A best floor of 100 would give 11 and is held at 10.
    showMilestone(std::clamp(bestFloor / kFloorsPerMilestone + 1, 1, kMilestones));
}

void EndLessLayer::showMilestone(int milestone) {
    // The milestone buttons are siblings of the bar, tagged 1 to 10, and the panel is placed by
    // the button's position.
    const Node* button = m_pProgressAvatar->parent()->childByTag(milestone);
    const JsonArray& prizes = getRows(&DatModule::uldropbase);
    if (!button || prizes.empty()) return;
    m_figPrize->setString(stringForInt(milestone * kFloorsPerMilestone));
    m_FightPrize->setX(button->position().x + (milestone == kMilestones ? kLastPanelOffset : kPanelOffset));
    m_FightPrize->setVisible(true);
    // Milestones start at 1 and rows at 0. If the table is shorter, the last row serves for the
    // rest: with 6 rows, milestone 10 reads index 5.
    onShowPrizeItem(prizes[std::min<std::size_t>(milestone - 1, prizes.size() - 1)]);
}

void EndLessLayer::onShowPrizeItem(const JsonValue& prize) {
    const JsonValue& item = getUnitByID(&DatModule::itembase, prize["itemid"].parseInt());
    m_ItemName->setString(getString(item["name"].asString()));
    // Without a picture the photo keeps the frame it had, while the name and the rarity frame
    // still change.
    if (SpriteFrame* picture = ItemCard::pictureFrame(item["image"].asString())) {
        m_Photo->setNormalFrame(picture);
    }
    m_propsRare->setFrame(ItemCard::rarityFrame(item["rare"].asString()));
}

void EndLessLayer::onShowFightPrize(Object* sender) {
    // The sender's tag is the milestone number, so a new button needs just the right tag.
    showMilestone(as<Node>(sender)->tag());
}

void EndLessLayer::onClosePrizeItem() {
    m_FightPrize->setVisible(false);
}

void EndLessLayer::onStartBattle() {
    GameManager& game = GameManager::sharedGameManager();
    if (isOutOfTries()) return game.addAlertView("ul_str1", {this, &EndLessLayer::OnAlertClose});
    game.hideTutorial();
    // The stage and the endless flag are set before the scene change, so that the battle scene
    // finds them when it starts.
    GamePlayerMgr::sharedPlayer().setPVEStageID(kEndlessStageId);
    GamePlayerMgr::sharedPlayer().setPVEIsEndless(true);
    game.runSceneWithID(SCENE_ID_PVE, kEndlessStageId);
}

void EndLessLayer::OnAlertClose() {
    HttpNetworkManager::requestGetInfoBattelCount({this, &EndLessLayer::OnResponUpdateStageBuyCountData});
}

void EndLessLayer::OnResponUpdateStageBuyCountData(const CallReply& reply) {
    const JsonValue& gold = reply.baseData()["user"]["gold"];
    // The gold is updated only when a successful reply carries it; a missing value must not turn
    // the player's gold into zero.
    if (reply.ok() && !gold.isNull()) DatModule::sharedDatModule().userData["user"]["gold"] = gold.asInt();
    // The reply carries the tower record in the same field as the first request's, so the same
    // handler stores it and redraws. That handler checks for failure itself.
    OnResponGetInfoStageInitData(reply);
}

}  // namespace tarvo
