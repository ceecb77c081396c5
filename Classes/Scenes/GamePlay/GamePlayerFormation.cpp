// Who stands where in the player's army: dragging units and changing teams.
#include <algorithm>

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/Effects.h"
#include "base/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"
#include "libs/UIExt/UxMenu.h"

namespace tarvo {
namespace {

// Marks the blinking, so that it can be found and stopped apart from an item's other actions.
constexpr int kBlinkTag = 1000;
constexpr float kBlinkSeconds = 0.7f;

// A place is empty when its entry is "0" or is no string at all, as when the team has no entry for
// it.
bool isOccupied(const JsonValue& uid) {
    return uid.isString() && uid.asString() != "0";
}

bool hasGenerals(const JsonValue& formation) {
    return std::ranges::any_of(formation.asObject(),
                               [](const auto& place) { return isOccupied(place.second); });
}

void showPositionTip(MenuItemImage& item) {
    // updateExchangePosition() runs often, and a tip that is already blinking must not start over.
    if (item.hasAction(kBlinkTag)) return;
    item.setNormalPicture("samuri_position_tip.png");
    item.runAction(Act::forever(Act::sequence({Act::fadeIn(kBlinkSeconds), Act::fadeOut(kBlinkSeconds)})),
                   kBlinkTag);
}

void hidePositionTip(MenuItemImage& item) {
    item.stopAction(kBlinkTag);
    item.setNormalPicture("samuri_alpha.png");
}

}  // namespace

// Ids are compared as numbers, so "10" follows "9". With teams 1, 2 and 3, of which 2 is empty,
// "1" leads to "3"; from "3" no higher team is left, next stays 0 and the result wraps to "1".
std::string getNextFormationId(const JsonValue& teams, const std::string& currentId) {
    int next = 0;
    for (const auto& [id, formation] : teams.asObject()) {
        const int number = leadingInt(id);
        if (number > leadingInt(currentId) && hasGenerals(formation) && (next == 0 || number < next)) {
            next = number;
        }
    }
    return std::to_string(std::max(next, 1));
}

// Empties every place and fills it again from the current team. It runs at the start, after a drop
// and in the middle of a team change, and ends any drag first because the lifted unit is about to
// be replaced.
void GamePlayer::revalidateFormation() {
    m_rebuildDue = false;
    cancelDrag();
    for (PositionItem* item : items()) {
        item->setDraggable(nullptr);
        item->setFilter(this, &GamePlayer::filterExchangePosition);
        item->setListener(this, &GamePlayer::onSoldierPutDown);
        const JsonValue& uid = getPlayerFormation()[std::to_string(item->tag())];
        if (!isOccupied(uid)) continue;
        JsonValue general = GamePlayerMgr::getSamuriData()[uid.asString()];
        // GameSoldier::revalidate() reads the uid from the general's own data.
        general["id"] = uid;
        placeSoldier(item->tag(), general);
    }
    // The full strength. isSettled() measures a lifted unit against it, and GameScene counts the
    // ExpShown notifications up to it.
    m_soldierCnt = static_cast<int>(soldiers().size());
    updateExchangePosition();
}

void GamePlayer::setTeamButton(ControlButton* button) {
    m_teamButton = button;
    updateExchangePosition();
}

bool GamePlayer::isExchangeable() const {
    return !m_changingTeam &&
           (m_playerState == PLAYER_STATE_IDLE || m_playerState == PLAYER_STATE_AFTER_BATTLE);
}

// Has to run after a change to anything it reads: the state, the team change, the info panels or
// the formation. Open panels lock dragging but not the team button, since changeTeam() asks for
// them to be hidden.
void GamePlayer::updateExchangePosition() {
    const bool canDrag = isExchangeable() && !m_bShowInfo;
    if (!canDrag) cancelDrag();
    for (PositionItem* item : items()) enableItem(*item, canDrag);
    if (m_teamButton) m_teamButton->setEnabled(isExchangeable() && m_emBattleData.has("2"));
}

void GamePlayer::enableItem(PositionItem& item, bool enabled) {
    item.setEnabled(enabled);
    if (enabled && !isOccupied(getPlayerFormation()[std::to_string(item.tag())])) {
        showPositionTip(item);
    } else {
        hidePositionTip(item);
    }
}

// Decides whether a drop counts, and if so swaps the two entries. Dragging "37" from place 1 to an
// empty place 4 leaves "0" in 1 and "37" in 4. A drop on the same place, or on one with another
// parent, is refused.
bool GamePlayer::filterExchangePosition(UxDroppable* source, Node*, UxDroppable* target) {
    const Node* from = PositionItem::of(source);
    const Node* to = PositionItem::of(target);
    if (!isExchangeable() || !from || from == to || from->parent() != to->parent()) return false;
    JsonValue& formation = m_emBattleData[m_teamId];
    JsonValue& left = formation[std::to_string(from->tag())];
    std::swap(left, formation[std::to_string(to->tag())]);
    // The target may have had no proper entry, so the place left behind is written as plainly
    // empty.
    if (!isOccupied(left)) left = "0";
    // The menu has yet to put the unit down.
    m_rebuildDue = true;
    // Until the rebuild has run, m_rebuildDue holds back changeTeam() and whenSettled().
    schedule(&GamePlayer::revalidateFormation, Timing::once(0));
    return true;
}

// Being lifted has ended the unit's actions.
void GamePlayer::onSoldierPutDown(UxDroppable*, Node* soldier) {
    if (auto* unit = as<GameSoldier>(soldier)) unit->enableBreathe();
}

// Also forgets a finger that is down and could still lift a unit.
void GamePlayer::cancelDrag() {
    if (auto* menu = as<UxMenu>(formationNode())) menu->onTouchCancelled({});
}

// Runs in two halves, each timed by an effect: the old units shrink, bringInNextTeam() swaps the
// team, the new ones grow, and endTeamChange() frees the places. The flag goes up first, so that
// an update in between finds everything locked.
void GamePlayer::changeTeam() {
    if (!isExchangeable() || m_rebuildDue) return;
    m_changingTeam = true;
    NotificationCenter::shared().post(Notification::HideSamuriInfo);
    for (GameSoldier* soldier : soldiers()) soldier->vanish();
    playEffectOnSoldier("qiehuanA_anim", &GamePlayer::bringInNextTeam);
}

void GamePlayer::bringInNextTeam() {
    m_teamId = getNextFormationId(m_emBattleData, m_teamId);
    // m_changingTeam is still set, so the new places stay locked until the second effect ends.
    revalidateFormation();
    for (GameSoldier* soldier : soldiers()) soldier->appear();
    playEffectOnSoldier("qiehuanB_anim", &GamePlayer::endTeamChange);
}

void GamePlayer::endTeamChange() {
    m_changingTeam = false;
    updateExchangePosition();
}

void GamePlayer::playEffectOnSoldier(std::string_view effectId, void (GamePlayer::*onEnd)()) {
    for (PositionItem* item : items()) {
        EffectOptions options;
        // The effect plays on every place, but only one of them carries the callback; otherwise
        // the team would change once for each place.
        if (item->tag() == kPositions) options.onEnd = {this, onEnd};
        UtilTool::playEffectOn(item, effectId, options);
    }
}

bool GamePlayer::isSettled() const {
    // A lifted unit is missing from soldiers(): with a strength of 5, one in the air leaves 4,
    // which is less than 5.
    const bool soldierLifted = std::ssize(soldiers()) < m_soldierCnt;
    return !m_changingTeam && !m_rebuildDue && !soldierLifted;
}

// Keeps a single callback, so a second call before the army has settled replaces the first.
void GamePlayer::whenSettled(std::function<void()> callback) {
    m_onSettled = std::move(callback);
    // Scheduled before the direct check, which unschedules on success. The other way round, the
    // check would go on running with an empty callback.
    schedule(&GamePlayer::checkSettled);
    checkSettled();
}

void GamePlayer::checkSettled() {
    if (!isSettled()) return;
    unschedule(&GamePlayer::checkSettled);
    // A finger that is still down could otherwise lift a unit after the callback has begun.
    cancelDrag();
    // The member is emptied before the callback runs, so the callback may itself call
    // whenSettled() without losing its new request.
    std::exchange(m_onSettled, nullptr)();
}

}  // namespace tarvo
