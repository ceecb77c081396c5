/*
 * Builds what the player meets in a step and brings it into place. The event type picks the path
 * on entry: travellers, chests and plain enemies start half a window beyond their spot and wait
 * for scroll(), a boss army stands in place at once, and an arena army marches in by itself.
 * Armies load their layout first and then fill its positions from the event's data. An arena march
 * ends by filling the opponent's panel and posting the notification that the march is over.
 */
#include "Classes/Scenes/GamePlay/GameOpp.h"

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/Photo.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "base/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

// The arena opponent's panel and its children.
constexpr int kPanelTag = 200;
enum PanelTag { kPhotoTag = 1, kNameTag, kLevelTag, kScoreTag };

// Used both for the starting offset and for the move in scroll(); the two must stay equal for
// things to stop on their spot.
float marchDistance() {
    return windowSize().width / 2;
}

void setLine(const Node& panel, PanelTag tag, const std::string& text) {
    if (auto* label = panel.childByTag<Label>(tag)) label->setString(text);
}

}  // namespace

void GameOpp::onEnter() {
    const JsonValue& data = m_enemyData;
    switch (m_oppType) {
        case BATTLE_EVENT_FRIEND: {
            auto* figure = create<Sprite>(GamePlayerMgr::getSamuriBattleImgFrameBySid(data["sid"].asInt()));
            figure->setFlipX(true);
            return addByTheRoad(figure);
        }
        case BATTLE_EVENT_TREASURE: return addByTheRoad(create<Sprite>("ui_battle_treasure_box.png"));
        // The layout has to be read before units are placed, as no position item can be found
        // without it.
        case BATTLE_EVENT_ENEMY: addArmy(marchDistance()); return revalidateEnemy();
        case BATTLE_EVENT_BOSS:
            createEnmeySoldier(data["boss"]["embattle"]);
            // A boss who stands alone is drawn larger; one with companions keeps the normal size.
            if (const auto army = soldiers(); army.size() == 1) army.front()->enlarge();
            return setPlayerState(PLAYER_STATE_PVP_WAIT);
        case BATTLE_EVENT_PVP:
            createEnmeySoldier(data["user"]["embattle"]["1"]);
            return setPlayerState(PLAYER_STATE_MARCH_IN);
        default: return;
    }
}

void GameOpp::addByTheRoad(Sprite* figure) {
    m_oppNode = figure;
    // With a layer and window 960 wide and a figure of 100, x starts at 960 - 100 + 480 = 1340,
    // and scroll() brings it to 860.
    figure->setPosition({size().width - figure->size().width + marchDistance(), size().height / 3});
    addChild(figure);
}

// Against the right edge, or that far beyond.
void GameOpp::addArmy(float offsetX) {
    m_oppNode = readFormationLayout("node_game_layer_enemy");
    if (!m_oppNode) return;
    m_oppNode->setPosition({size().width - m_oppNode->size().width + offsetX, 0});
    addChild(m_oppNode);
    observeInfoRequests();
}

void GameOpp::revalidateEnemy() {
    for (const auto& [position, record] : m_enemyData.asObject()) {
        const int id = record["id"].asInt();
        // An id of 0 marks an empty position. In this record the id is a number, and it is handed
        // on as text, 12 becoming "12".
        if (id == 0) continue;
        JsonValue general = record;
        general["id"] = std::to_string(id);
        placeSoldier(leadingInt(position), general);
    }
}

void GameOpp::createEnmeySoldier(const JsonValue& formation) {
    addArmy(0);
    revalidateEnemyFormation(formation);
}

void GameOpp::revalidateEnemyFormation(const JsonValue& formation) {
    for (const auto& [position, uid] : formation.asObject()) {
        // Here the formation holds only unit ids, as text, with "0" for an empty position. The
        // unit's own record is looked up under that id in "samurai".
        if (uid.asString() == "0") continue;
        placeSoldier(leadingInt(position), getEnemyData()["samurai"][uid.asString()]);
    }
}

JsonValue GameOpp::getEnemyFormation() const {
    JsonValue formation;
    for (int position = 1; position <= kPositions; ++position) {
        // Asks the units that stand there now, so the result can differ from the data the step
        // began with.
        const GameSoldier* soldier = getSoldierByPosition(position);
        formation[std::to_string(position)] = soldier ? soldier->getsoldierID() : "0";
    }
    return formation;
}

void GameOpp::setPlayerState(PLAYER_STATE state) {
    setSoldierState(state);
    // The other states need no movement here, and without a layout there is nothing to move.
    if (state != PLAYER_STATE_MARCH_IN || !formationNode()) return;
    const float distance = m_oppNode->size().width;
    // The node jumps right by its width and the items hop back by as much: at a width of 300, +300
    // and then -300, so the units end where the layout had them.
    formationNode()->setX(formationNode()->position().x + distance);
    march(-distance, [this] { marchInEnd(); });
}

void GameOpp::marchInEnd() {
    if (m_oppType == BATTLE_EVENT_PVP) revalidateEnemyPlayer();
    NotificationCenter::shared().post(Notification::MarchEnded);
}

void GameOpp::revalidateEnemyPlayer() {
    Node* panel = m_oppNode->childByTag(kPanelTag);
    if (!panel) return;
    const JsonValue& data = m_enemyData;
    const JsonValue& user = data["user"];
    // "embattle_icon" holds a unit id, which leads through "samurai" to the sid of the portrait.
    const int sid = data["samurai"][user["embattle_icon"].asString()]["sid"].asInt();
    if (auto* photo = panel->childByTag<Photo>(kPhotoTag)) photo->revalidate(sid);
    DatModule::sharedDatModule().battleSamuriSids.insert(sid);
    setLine(*panel, kNameTag, user["name"].asString());
    setLine(*panel, kLevelTag, jointStringAndInt(getString("status_plevel") + ":", user["level"].asInt()));
    setLine(*panel, kScoreTag, jointStringAndInt(getString("pvp_score") + ":", data["score"].asInt()));
    panel->setVisible(true);
}

void GameOpp::scroll() {
    if (!m_oppNode) return;
    m_oppNode->runAction(Act::sequence(
        {Act::moveBy(kMarchSeconds, {-marchDistance(), 0}), Act::call(this, &GameOpp::stopScroll)}));
}

void GameOpp::stopScroll() {
    if (!m_oppNode) return;
    // Also halts a march that is still under way when this is called from outside.
    m_oppNode->stopAllActions();
    if (m_oppType != BATTLE_EVENT_TREASURE) return;
    // The closed chest is hidden but kept, since its position places the opening effect, which
    // stays on screen after it ends.
    m_oppNode->setVisible(false);
    GamePlayerMgr::playEffectOn(this, "open_treasurebox_anim",
                                {.end = EffectEnd::Stay, .onEnd = {}, .position = m_oppNode->position()});
}

}  // namespace tarvo
