/*
 * Places one side's soldiers in a formation and passes orders to them. readFormationLayout has to
 * come first, because positions are looked up in the formation node it keeps. The soldiers are not
 * listed separately: each hangs as the draggable of its position's item, and group actions collect
 * them from there anew. Replay calls name a position and get back the soldier who acted, or null.
 */
#include "Classes/Scenes/GamePlay/Army.h"

#include <algorithm>

#include "Classes/Constants/Notifications.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "Classes/Utilites/SndModule.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NotificationCenter.h"
#include "libs/UIExt/UxDroppableMenuItemImage.h"

namespace tarvo {
namespace {

constexpr int kFormationTag = 100;
constexpr int kHops = 8;
// Makes the hops together last as long as the slide: a march of 2 seconds would give 0.25 each.
constexpr float kHopSeconds = kMarchSeconds / kHops;

}  // namespace

GameSoldier* Army::getSoldierByPosition(int position) const {
    const PositionItem* item = itemAt(position);
    return item ? as<GameSoldier>(item->getDraggable()) : nullptr;
}

std::vector<GameSoldier*> Army::soldiers() const {
    std::vector<GameSoldier*> found;
    // Positions count from 1 and are the tags of the formation's children.
    for (int position = 1; position <= kPositions; ++position) {
        if (GameSoldier* soldier = getSoldierByPosition(position)) found.push_back(soldier);
    }
    return found;
}

bool Army::hasSoldierAt(Point world) const {
    return std::ranges::any_of(soldiers(),
                               [world](const Node* soldier) { return soldier->containsWorldPoint(world); });
}

GameSoldier* Army::actorAt(int position) const {
    GameSoldier* soldier = getSoldierByPosition(position);
    // An empty position is logged and the replay goes on, so callers must handle null.
    if (!soldier) {
        Log::warning("The replay skips position {} of side {}, where nobody stands", position,
                     static_cast<int>(m_side));
    }
    return soldier;
}

GameSoldier* Army::runAtkAnimation(const ReleaseRecord& release) {
    GameSoldier* soldier = actorAt(release.attacker.position);
    if (soldier) soldier->runAtkAnimation(release);
    return soldier;
}

GameSoldier* Army::runAtkedAnimation(const AffectedRecord& hit) {
    GameSoldier* soldier = actorAt(hit.target.position);
    if (soldier) soldier->runAtkedAnimation(hit);
    return soldier;
}

Node* Army::readFormationLayout(std::string_view file) {
    Node* root = LayoutReaderHelper::createNode(file, this);
    // Positions are children of the node tagged 100, while the caller gets the whole root. A null
    // root also forgets the previous formation, and lookups then find nobody.
    m_formationNode = root ? root->childByTag(kFormationTag) : nullptr;
    return root;
}

Army::PositionItem* Army::itemAt(int position) const {
    return m_formationNode ? m_formationNode->childByTag<PositionItem>(position) : nullptr;
}

std::vector<Army::PositionItem*> Army::items() const {
    if (!m_formationNode) return {};
    return m_formationNode->childrenOfType<PositionItem>();
}

void Army::placeSoldier(int position, const JsonValue& general) {
    PositionItem* item = itemAt(position);
    auto* soldier = item ? LayoutReaderHelper::createLayer<GameSoldier>("node_game_player", this) : nullptr;
    // A position without an item, or a soldier whose layout gives no node, leaves the formation
    // unchanged.
    if (!soldier) return;
    soldier->setactorType(m_side);
    soldier->setsoldierPosIndex(position);
    soldier->revalidate(general);
    soldier->centerIn(item->size());
    item->setDraggable(soldier);
    soldier->enableBreathe();
}

void Army::setSoldierState(PLAYER_STATE state) {
    for (GameSoldier* soldier : soldiers()) soldier->setSoldierState(state);
}

void Army::march(float distance, std::function<void()> onArrival) {
    for (GameSoldier* soldier : soldiers()) soldier->hop(kHops, kHopSeconds);
    // The items slide while their soldiers hop. Items without a soldier move too, so the formation
    // keeps its shape.
    for (PositionItem* item : items()) item->runAction(Act::moveBy(kMarchSeconds, {distance, 0}));
    Action* beat = Act::sequence({Act::delay(kHopSeconds), Act::call(this, &Army::playGoFarwardsSound)});
    // Runs on the army itself, so onArrival follows the eighth beat even if no soldier stands
    // here.
    runAction(Act::sequence(
        {Act::repeat(beat, kHops), onArrival ? Act::call(this, std::move(onArrival)) : nullptr}));
}

void Army::playGoFarwardsSound() {
    SndModule::sharedSndModule().playEffect("sfx_walk");
}

void Army::showAllSamuriInfo() {
    for (GameSoldier* soldier : soldiers()) soldier->showSamuriInfo();
}

void Army::hideAllSamuriInfo() {
    for (GameSoldier* soldier : soldiers()) soldier->hideSamuriInfo();
}

void Army::observeInfoRequests() {
    auto& notifications = NotificationCenter::shared();
    notifications.observe(this, &Army::showAllSamuriInfo, Notification::ShowSamuriInfo);
    notifications.observe(this, &Army::hideAllSamuriInfo, Notification::HideSamuriInfo);
}

void Army::onExit() {
    // Ends what observeInfoRequests began, or the notifications would still reach an army that has
    // left the stage.
    NotificationCenter::shared().removeAllObservers(this);
}

}  // namespace tarvo
