/*
 * Builds one unit from a general's data and animates its wounds, death, revival and smaller
 * gestures. The motions are spread over several nodes so that they can run side by side: the rod
 * tilts and scales, the sprite breathes, hops and fades, and the unit itself carries the shading.
 * Stopping all actions of one node therefore ends everything that shares it, which is why the
 * order of stopping and starting matters. m_isDead keeps a fallen unit from swaying, showing its
 * panel or dying twice.
 */
#include "Classes/Scenes/GamePlay/GameSoldier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/Components/Makers.h"
#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/SamuriInfo.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr int kFullBar = 100;
constexpr int kBloodTag = 30000;
constexpr Color kPlayerBlood{110, 230, 130};
constexpr Color kEnemyBlood{255, 84, 60};
constexpr float kTrailSeconds = 0.7f;

constexpr int kOpaque = 255;
constexpr int kGhostOpacity = 40;
constexpr float kDeathSeconds = 1;
constexpr float kFallSeconds = 0.55f;
constexpr float kFallDegrees = 78;

constexpr float kBreathSeconds = 0.4f;
constexpr float kBreathDepth = 0.97f;
constexpr float kBreathOffsetSeconds = 0.1f;  // for each position, so that the six are out of step

constexpr float kHopHeight = 12;
constexpr float kHopDegrees = 4;
constexpr float kChangeSeconds = 0.3f;
constexpr float kVanishedScale = 0.1f;

constexpr int kShadeActionTag = 1;
constexpr float kShadeSeconds = 0.2f;
constexpr float kShadedLight = 140;  // of 255
constexpr float kBossScale = 1.6f;

// Not cut to whole percents, so that a boss who is all but beaten still shows some blood.
ProgressBar* addBloodBar(Node& frame, int tag, int hp, int maxHp) {
    ProgressBar* bar = addProgressBar(frame, "ui_battle_blood.png", tag);
    // With 3 of 2000 left the bar stands at 0.15, where bloodPercentage() would give 0. A maximum
    // of 0 gives an empty bar instead of a division by zero.
    bar->setPercentage(maxHp > 0 ? static_cast<float>(1.0 * kFullBar * std::clamp(hp, 0, maxHp) / maxHp) : 0);
    return bar;
}

}  // namespace

// Rounds down, so 999 of 1000 gives 99, and clamps first, so a negative value gives 0 and an
// excess 100. The product is taken in 64 bits: 30,000,000 times 100 would not fit in a 32-bit int.
int bloodPercentage(int hp, int maxHp) {
    if (maxHp <= 0) return 0;
    return static_cast<int>(std::int64_t{std::clamp(hp, 0, maxHp)} * kFullBar / maxHp);
}

void GameSoldier::bind(Binder& b) {
    b.member("m_dustPane", m_dustPane);
    b.member("m_figure", m_figure);
    b.member("m_rod", m_rod);
    b.member("m_sodierSprite", m_sodierSprite);
    b.member("m_SamuriShadow", m_SamuriShadow);
    b.member("m_SodierBuffBar", m_SodierBuffBar);
    b.member("m_SodierBloodBar", m_SodierBloodBar);
    b.member("m_sodierTypeLayer", m_sodierTypeLayer);
    b.member("infoNode", infoNode);
    b.control("onShowInfo", &GameSoldier::onShowInfo);
}

// The side must be set by now, as it decides the flip and the blood's colour. The sid picks the
// pictures and the troop type, while the id names this one general. A new troop icon is added on
// each call, so it suits one call per unit.
void GameSoldier::revalidate(const JsonValue& general) {
    const int sid = general["sid"].asInt();
    setsoldierID(general["id"].asString());
    setSoldierType(static_cast<SOLDIER_TYPE>(getUnitByID(&DatModule::wjbase, sid)["solidertype"].parseInt()));
    m_sodierSprite->setFrame(GamePlayerMgr::getSamuriBattleImgFrameBySid(sid));
    m_sodierSprite->setFlipX(m_actorType == ACTOR_ENEMY);

    const int hp = general["hp"].asInt();
    // Data without a maximum describes a unit in full health, whose bar starts at 100.
    m_maxHp = general.has("max_hp") ? general["max_hp"].asInt() : hp;
    m_bloodTrail = addBloodBar(*m_SodierBloodBar, kBloodTag - 1, hp, m_maxHp);
    m_blood = addBloodBar(*m_SodierBloodBar, kBloodTag, hp, m_maxHp);
    m_blood->setColor(m_actorType == ACTOR_PLAYER ? kPlayerBlood : kEnemyBlood);

    auto* troopIcon = create<Sprite>(GamePlayerMgr::getSamuriTypeFrameBySid(sid));
    troopIcon->setAnchor({0, 0});
    m_sodierTypeLayer->addChild(troopIcon);
    revalidateBuff();
    infoNode->revalidate(general);
}

// No skill leaves a lasting mark.
void GameSoldier::revalidateBuff() {
    m_SodierBuffBar->setVisible(false);
}

void GameSoldier::showAllInfo(const AffectedRecord& hit) {
    if (hit.hpChange != 0) {
        showHpText(hit.hpChange);
        // A boss keeps its wounds from fight to fight, so its bar is measured against its full health.
        const bool bossFight = GameManager::sharedGameManager().getCurrentSceneID() == SCENE_ID_BOSS;
        updateBlood(hit.hp, bossFight ? m_maxHp : hit.maxHp);
    }
    // Comes after the blood, so that the bar is already on its way down when the unit falls.
    if (hit.dies) changeToDead();
}

// The blood jumps to its new value and the trail glides after it. The glide starts from where the
// trail is now: if a blow to 30 lands while the trail is passing 80 on its way to 60, it goes on
// from 80 to 30.
void GameSoldier::updateBlood(int hp, int maxHp) {
    const float from = m_bloodTrail->percentage();
    const auto to = static_cast<float>(bloodPercentage(hp, maxHp));
    m_blood->setPercentage(to);
    const auto follow = [this, from, to](Node&, float share) {
        m_bloodTrail->setPercentage(std::lerp(from, to, share));
    };
    // Two glides at once would both set the bar, and it would flicker between them.
    m_bloodTrail->stopAllActions();
    m_bloodTrail->runAction(Act::tween(kTrailSeconds, follow)->eased(Ease::in(3)));
}

void GameSoldier::changeToDead() {
    if (std::exchange(m_isDead, true)) return;
    hideSamuriInfo();
    // Has to precede the fades below, because it stops every action on the sprite.
    disableBreathe();
    m_SamuriShadow->setVisible(false);
    m_rod->stopAllActions();
    // Falls away from the foe: by -78 degrees for the player's side and by 78 for the enemy's.
    m_rod->runAction(Act::rotateBy(kFallSeconds, -facing() * kFallDegrees)->eased(Ease::in(2)));
    // The player's unit stays as a faint ghost, since resurgence() can bring it back; an enemy
    // fades out entirely.
    if (m_actorType == ACTOR_PLAYER) {
        m_sodierSprite->runAction(Act::fadeTo(kDeathSeconds, kGhostOpacity)->eased(Ease::in(2)));
        m_sodierTypeLayer->runAction(Act::fadeTo(kDeathSeconds, kGhostOpacity));
    } else {
        m_sodierSprite->runAction(Act::fadeOut(kDeathSeconds)->eased(Ease::in(2)));
        m_SodierBloodBar->setVisible(false);
        m_sodierTypeLayer->setVisible(false);
    }
}

void GameSoldier::resurgence() {
    // Full out of full, whatever the unit's real health is. This refills the living too, while the
    // rest is only for the fallen.
    updateBlood(kFullBar, kFullBar);
    if (!std::exchange(m_isDead, false)) return;
    // Also stops a death fade that is still running, which would otherwise go on changing the
    // opacity set next.
    enableBreathe();
    m_sodierSprite->setOpacity(kOpaque);
    m_SamuriShadow->setVisible(true);
    m_sodierTypeLayer->stopAllActions();
    m_sodierTypeLayer->runAction(Act::fadeTo(kDeathSeconds, kOpaque));
    m_rod->stopAllActions();
    // Turns back by whatever the tilt is, so a fall cut short at -30 is righted by 30 and a
    // finished one by 78.
    m_rod->runAction(Act::rotateBy(kFallSeconds, -m_rod->rotation())->eased(Ease::backOut));
}

void GameSoldier::onShowInfo() {
    // Posts a request instead of switching its own panel, so that the armies can show or hide all
    // panels together.
    NotificationCenter::shared().post(infoNode->isVisible() ? Notification::HideSamuriInfo
                                                            : Notification::ShowSamuriInfo);
}

void GameSoldier::showSamuriInfo() {
    const bool standing = m_soldierState == PLAYER_STATE_IDLE || m_soldierState == PLAYER_STATE_BATTLE;
    if (standing && !m_isDead) infoNode->setVisible(true);
}

void GameSoldier::hideSamuriInfo() {
    infoNode->setVisible(false);
}

void GameSoldier::setShaded(bool shaded) {
    // Starts from the present light, so a change of mind halfway causes no jump. The tint is
    // always grey, and red can stand for all three channels.
    const float from = m_sodierSprite->color().r;
    const float to = shaded ? kShadedLight : kWhite.r;
    const auto tint = [this, from, to](Node&, float share) {
        const auto light = static_cast<std::uint8_t>(std::lerp(from, to, share));
        m_sodierSprite->setColor({light, light, light});
    };
    stopAction(kShadeActionTag);
    // Runs on the unit and not on the sprite, where enableBreathe() would stop it. The tag lets a
    // new shading replace the old one.
    runAction(Act::tween(kShadeSeconds, tint), kShadeActionTag);
}

void GameSoldier::enlarge() {
    // Remembered for overHead(), so that texts appear above the enlarged figure: at a height of
    // 100 they start at 160.
    m_stature = kBossScale;
    for (Node* part : std::initializer_list<Node*>{m_figure, m_SamuriShadow}) {
        part->setScale(part->scaleX() * kBossScale);
    }
}

// One breath takes 0.8 seconds. The delay comes once, before the endless part, so position 3
// starts 0.3 seconds late and stays out of step with its neighbours.
void GameSoldier::enableBreathe() {
    disableBreathe();
    Action* breath =
        Act::sequence({Act::scaleTo(kBreathSeconds, 1, kBreathDepth), Act::scaleTo(kBreathSeconds, 1)});
    m_sodierSprite->runAction(Act::sequence(
        {Act::delay(kBreathOffsetSeconds * static_cast<float>(m_soldierPosIndex)), Act::forever(breath)}));
}

void GameSoldier::disableBreathe() {
    // Ends hops and fades as well, as they run on the same sprite.
    m_sodierSprite->stopAllActions();
}

void GameSoldier::sway(float degrees, float outSeconds, float backSeconds) {
    // The way back would set a fallen puppet upright.
    if (m_isDead) return;
    m_rod->stopAllActions();
    const float angle = facing() * degrees;
    // The first turn allows for a tilt left by an interrupted sway. With a target of 10 and the
    // rod at 4 it turns by 6, and the second turn by -10 ends at exactly 0.
    m_rod->runAction(Act::sequence({Act::rotateBy(outSeconds, angle - m_rod->rotation())->eased(Ease::out(2)),
                                    Act::rotateBy(backSeconds, -angle)->eased(Ease::backOut)}));
}

// The puppet leaves its shadow and its bar on the ground, and rocks on its rod.
void GameSoldier::hop(int times, float secondsEach) {
    const float rock = m_soldierPosIndex % 2 == 0 ? kHopDegrees : -kHopDegrees;
    const auto arc = [rock](Node& puppet, float share) {
        // A parabola that is 0 at both ends and highest in the middle: a share of 0.25 gives 9 and
        // 0.5 gives the full 12. The rocking is one whole sine wave, so each hop also ends upright
        // and the next can follow without a jerk.
        puppet.setY(kHopHeight * 4 * share * (1 - share));
        puppet.setRotation(rock * std::sin(2 * std::numbers::pi_v<float> * share));
    };
    m_sodierSprite->runAction(Act::repeat(Act::tween(secondsEach, arc), times));
}

void GameSoldier::vanish() {
    m_rod->runAction(Act::scaleTo(kChangeSeconds, kVanishedScale)->eased(Ease::in(2)));
}

void GameSoldier::appear() {
    // The units of the new team have just been created at full size, so they must be shrunk before
    // they can grow.
    m_rod->setScale(kVanishedScale);
    m_rod->runAction(Act::scaleTo(kChangeSeconds, 1)->eased(Ease::backOut));
}

}  // namespace tarvo
