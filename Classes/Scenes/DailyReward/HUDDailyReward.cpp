/*
 * Builds a calendar of 31 cards each time the popup enters the stage, taking the gifts from a JSON
 * table and the number of login days from the user's data. Each card is made, placed in the grid
 * and then stamped if its day has been reached. The popup has a view-only form, in which today's
 * stamp is not animated and the confirm button and boxed note are hidden. Confirming marks the
 * gift as received in the local data, lets the tutorial go on and closes the popup.
 */
#include "Classes/Scenes/DailyReward/HUDDailyReward.h"

#include <fmt/core.h>

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "Classes/Utilites/LayoutReaderHelper.h"

namespace tarvo {
namespace {

constexpr int kDays = 31;
constexpr int kColumns = 8;
// Eight columns by four rows give 32 places, enough for 31 days; a change to one of these numbers
// must keep that room.
constexpr int kRows = 4;
constexpr float kCardScale = 0.82f;
constexpr float kButtonRowHeight = 75;
constexpr float kStampHeightDivisor = 1.8f;

enum MarkTag { kDayNumber = 1, kCount = 2 };

// A day without a gift is an empty card.
ItemCard* makeDayCard(int day, const JsonValue& gift) {
    auto* card = LayoutReaderHelper::createLayer<ItemCard>("node_item_card");
    Node* marks = LayoutReaderHelper::createNode("node_daily_marks");
    if (!card || !marks) return nullptr;
    marks->childByTag<Label>(kDayNumber)->setString(std::to_string(day));
    if (!gift.isNull()) {
        card->showItem(gift["itemid"].asString());
        card->setItemName("");
        marks->childByTag<Label>(kCount)->setString(std::to_string(gift["count"].parseInt()));
    }
    // The marks sit on the card as a child, so the day number and count move and scale with it.
    card->addChild(marks, 1);
    card->setTag(day);
    return card;
}

void placeInCalendar(Node& card, int day, Size calendar) {
    const Size cell{calendar.width / kColumns, calendar.height / kRows};
    // Days count from 1 and the grid from 0. Day 10 gets column 9 % 8 = 1 and row 3 - 9 / 8 = 2,
    // while day 1 gets row 3, the one with the greatest vertical offset.
    const int column = (day - 1) % kColumns;
    const int row = kRows - 1 - (day - 1) / kColumns;
    card.centerIn(cell);
    // centerIn() has placed the card in the cell at the origin, and this moves it on by whole
    // cells.
    card.setPosition(card.position() +
                     Point{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row)});
    card.setScale(kCardScale);
}

}  // namespace

void HUDDailyReward::bind(Binder& b) {
    b.member("m_ConfirmBtn", m_ConfirmBtn);
    b.member("m_TimeTip", m_TimeTip);
    b.member("m_boxedNote", m_boxedNote);
    b.member("m_ItemPane", m_ItemPane);
    b.member("m_SpriteBackGround", m_SpriteBackGround);
    b.member("m_pNUILayerColor", m_pNUILayerColor);
    b.member("m_Title", m_Title);
    b.control("onConfirm", &HUDDailyReward::onConfirm);
}

void HUDDailyReward::hideDailyRewardBtn() {
    // onEnter() and stamp() read this flag, which is why it must be set before the popup enters
    // the stage.
    m_viewOnly = true;
    m_ConfirmBtn->setVisible(false);
    m_Title->setVisible(false);
    m_pNUILayerColor->setVisible(false);
    m_pNUILayerColor->setTouchEnabled(false);
    const Size size = m_SpriteBackGround->size();
    // Takes away the height of the row where the confirm button stood. Each call takes off another
    // 75, so call it once per popup.
    m_SpriteBackGround->setSize({size.width, size.height - kButtonRowHeight});
}

void HUDDailyReward::onEnter() {
    StaticTable table;
    DatModule::loadJsonData("json/dailygift.json", table);
    const JsonValue& gifts = table.get("base");

    // The popup may enter the stage more than once, and the old cards would otherwise stay beneath
    // the new ones.
    m_ItemPane->removeAllChildren();
    for (int day = 1; day <= kDays; ++day) {
        // The table's list starts at 0, so day 31 reads index 30. A day without an entry gives a
        // null gift.
        ItemCard* card = makeDayCard(day, gifts["base"][day - 1]);
        if (!card) return;
        placeInCalendar(*card, day, m_ItemPane->size());
        m_ItemPane->addChild(card);
        stamp(*card, day);
    }
    m_TimeTip->setString(fmt::format("{}:{}~{}", getString("daily_time"), gifts["startdate"].asString(),
                                     gifts["enddate"].asString()));
    m_boxedNote->setVisible(!m_viewOnly &&
                            GamePlayerMgr::getUserInfoData()["is_daily_bonus_boxed"].asInt() == 1);
}

void HUDDailyReward::stamp(Node& card, int day) const {
    // This counts the days logged in this month and is not the date: after five logins the first
    // five cards are stamped, whatever day it is.
    const int today = GamePlayerMgr::getUserInfoData()["month_login_days"].asInt();
    const Point place{card.size().width / 2, card.size().height / kStampHeightDivisor};
    // With five login days, cards 1 to 4 get the still seal and card 5 the stamping animation,
    // which stays on its last picture. In the view-only form all five get the still seal.
    if (day == today && !m_viewOnly) {
        GamePlayerMgr::playEffectOn(&card, "gaizhang_anim", {.end = EffectEnd::Stay, .position = place});
    } else if (day <= today) {
        auto* seal = create<Sprite>("ui_dailyReward_gain_icon.png");
        seal->setPosition(place);
        card.addChild(seal);
    }
}

void HUDDailyReward::onConfirm() {
    // Only the local copy of the user's data changes here; no request is sent.
    DatModule::sharedDatModule().userData["user"]["is_get_daily_bonus"] = 1;
    GameManager& manager = GameManager::sharedGameManager();
    // The tutorial waits for the gift, also when it is taken up again on a later day.
    if (!manager.istutorialEnd() && manager.mainScene) manager.mainScene->popUpTutorial();
    removeFromParent();
}

}  // namespace tarvo
