// A unit's attacks and hits, with their effects and floating texts.
#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/Army.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Scenes/GamePlay/SamuriInfo.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxActions.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// These set the pace of a replay: 0.6 s for an attack and 0.95 s for a hit.
constexpr float kJoltSeconds = 0.05f;
// This rest closes attacks and hits alike, and the notification that the blow is over is posted
// after it, so changing it alters the time between one blow and the next.
constexpr float kRestSeconds = 0.5f;
constexpr int kShakes = 3;

constexpr float kLungeDistance = 40;
constexpr float kLungeDegrees = 20;
constexpr float kShakeDistance = 10;
constexpr float kRecoilDegrees = -16;

constexpr int kHpTextTag = 3000;
constexpr float kHpTextDelay = 0.1f;
constexpr float kHpTextRiseSeconds = 1.05f;
constexpr float kHpTextRise = 30;
constexpr float kHpTextScale = 1.2f;
// Above kHpTextTag, which doubles as the z order of the hit point numbers, so names and experience
// are drawn over them.
constexpr int kTextZ = 10000;
constexpr float kTextSize = 25;
constexpr float kTextGap = 10;
constexpr float kTextRise = 20;
constexpr float kTextEntrySeconds = 0.3f;
constexpr float kTextSeconds = 1.5f;
constexpr Color kTextOutline{28, 16, 13};
constexpr float kTextOutlineWidth = 3;
constexpr Color kExpColor{1, 222, 204};

constexpr std::string_view kNone = "0";

std::string_view nameOf(ACTOR_TYPE side) {
    return side == ACTOR_PLAYER ? "player" : "enemy";
}

std::string_view troopEffectId(SOLDIER_TYPE type) {
    switch (type) {
        case SOLDIER_FOOTMEN: return "footmen_anim";
        case SOLDIER_CAVALRY: return "cavalery_anim";
        case SOLDIER_ARCHER: return "archer_anim";
        case SOLDIER_OTHER: return "other_anim";
    }
    // Reached only by a value outside the four troop types.
    return {};
}

// A row of "efflab", or kNone.
const std::string& skillEffectId(int skillId) {
    return getUnitByID(&DatModule::skillbase, skillId)["effect"].asString();
}

Action* jolt(float distance) {
    return Act::moveBy(kJoltSeconds, {distance, 0});
}

Action* shake() {
    // One pass moves +10, -20 and +10, which adds up to zero, so the unit ends where it stood.
    // Three passes of three 0.05 s jolts take 0.45 s.
    return Act::repeat(Act::sequence({jolt(kShakeDistance), jolt(-2 * kShakeDistance), jolt(kShakeDistance)}),
                       kShakes);
}

}  // namespace

// Shows one attack and reports its end. Whichever branch is taken, one action is run whose last
// part is the call that posts SkillReleased; a new branch has to keep that, or the end is not
// reported.
void GameSoldier::runAtkAnimation(const ReleaseRecord& release) {
    const int skillId = release.skillId;
    Action* rest = Act::sequence(
        {Act::delay(kRestSeconds), Act::call(this, &GameSoldier::postReleaseSkillEndNotifiCation)});
    if (skillId == kPlainAttack) {
        if (release.hasEffect) playGeneralEffectBySoldierType(m_soldierType, Role::Attacker);
    } else {
        NotificationCenter::shared().post(Notification::ShowSkillDesc,
                                          create<StringObject>(stringForInt(skillId)));
        showTextOnSoldier(getString(getUnitByID(&DatModule::skillbase, skillId)["name"].asString()), kWhite);
        // A skill without an effect still shows its name and description, but the unit neither
        // lunges nor sways and is done after 0.5 s.
        if (!release.hasEffect) {
            runAction(rest);
            return;
        }
        playSkillEffect(skillId, Role::Attacker);
    }
    // The 2 * 0.05 = 0.1 s passed here equals the time of the lunge out and back.
    sway(kLungeDegrees, 2 * kJoltSeconds, kRestSeconds);
    // The same distance is used forwards and then negated, so the unit returns to its place before
    // the rest.
    const float lunge = facing() * kLungeDistance;
    runAction(Act::sequence({jolt(lunge), jolt(-lunge), rest}));
}

// Shows one hit and posts SkillSuffered at its end, even when the unit does not move. A plain
// attack shakes the target. A skill with hitFlag 1 plays its effect and shakes only if it has one;
// otherwise hitFlag 0 leaves the unit still and another value, such as 2, shakes it without an
// effect.
void GameSoldier::runAtkedAnimation(const AffectedRecord& hit) {
    showAllInfo(hit);
    bool shakes = true;
    if (hit.skillId == kPlainAttack) {
        playGeneralEffectBySoldierType(hit.attackerType, Role::Target);
    } else if (hit.hitFlag == 1) {
        playSkillEffect(hit.skillId, Role::Target);
        shakes = skillEffectId(hit.skillId) != kNone;
    } else {
        shakes = hit.hitFlag != 0;
    }
    // Only a loss makes the unit recoil: a change of 0 or +50 may come with a shake but not with
    // this sway.
    if (shakes && hit.hpChange < 0) sway(kRecoilDegrees, 2 * kJoltSeconds, kRestSeconds);
    // Without a shake the first entry is null, and the hit is over after 0.5 s.
    runAction(Act::sequence({shakes ? shake() : nullptr, Act::delay(kRestSeconds),
                             Act::call(this, &GameSoldier::postAffectedSkillEndNotifiCation)}));
}

void GameSoldier::postReleaseSkillEndNotifiCation() {
    Log::debug("{} atk end", nameOf(m_actorType));
    NotificationCenter::shared().post(Notification::SkillReleased);
}

void GameSoldier::postAffectedSkillEndNotifiCation() {
    Log::debug("{} atked end", nameOf(m_actorType));
    NotificationCenter::shared().post(Notification::SkillSuffered);
}

void GameSoldier::playSkillEffect(int skillId, Role role) {
    const std::string& id = skillEffectId(skillId);
    // The check keeps "0" from being looked up as a row.
    if (id != kNone) playEffect(getUnitByID(&DatModule::efflab, id), role);
}

// The type is the attacker's for both roles: the attacker passes its own, the target the one from
// the hit record. Both halves of a blow thus come from the same row.
void GameSoldier::playGeneralEffectBySoldierType(SOLDIER_TYPE type, Role role) {
    playEffect(getUnitByID(&DatModule::efflab, troopEffectId(type)), role);
}

// Plays one half of an "efflab" row. The role picks the columns for the path, the outtype and the
// size flag, while the scale is shared by both halves.
void GameSoldier::playEffect(const JsonValue& row, Role role) {
    const bool attacks = role == Role::Attacker;
    const std::string& path = row[attacks ? "atk_effect" : "atked_effect"].asString();
    const std::string& outType = row[attacks ? "outtype1" : "outtype2"].asString();
    // Leaving here also skips the sound at the end, so an attacker's row without a path is silent.
    if (path.empty() || path == kNone) return;
    DatModule::sharedDatModule().battleTextureNames.insert(path);
    const EffectAnimation effect = UtilTool::makeEffect(path, outType);
    if (!effect.sprite) return;

    // Hierarchical effects are drawn for a blow to the right, frame animations for one to the left.
    const bool blowGoesRight = attacks == (m_actorType == ACTOR_PLAYER);
    // The blow goes right when a player's unit attacks or an enemy's unit is hit. An outtype of
    // "0" is then left as drawn and mirrored for a blow to the left; for other outtypes it is the
    // reverse.
    effect.sprite->setFlipX(blowGoesRight != (outType == kNone));
    effect.sprite->setScale(static_cast<float>(row["scales"].parseDouble()));
    effect.sprite->runAction(Act::sequence({effect.action, UxRemove::action()}));

    const Army* army = findAncestor<Army>();
    const bool isWholeEffect =
        army && army->parent() && row[attacks ? "isbig1" : "isbig2"].asString() != kNone;
    // A whole-field effect is centred on the army's parent instead of the unit. If the unit has no
    // Army above it, or that army has no parent, the effect falls back to the unit.
    Node& host = isWholeEffect ? *army->parent() : *this;
    const int layer = isWholeEffect ? BattleLayer::FieldEffect : m_soldierPosIndex;
    effect.sprite->setPosition(host.size().center());
    host.addChild(effect.sprite, layer, layer);
    // Only the attacker's half sounds, so a blow that shows effects on both sides is heard once.
    if (attacks) UtilTool::playEffectSound(row);
}

void GameSoldier::showHpText(int change) {
    // The format keeps the sign: -120 gives "-120" and 35 gives "+35". A change of 0 gives "+0" in
    // the font for gains.
    auto* number = create<BitmapLabel>(fmt::format("{:+}", change),
                                       change < 0 ? "fnt/subBlood.fnt" : "fnt/addBlood.fnt");
    number->setPosition(overHead());
    addChild(number, kHpTextTag, kHpTextTag);
    // The rise takes 1.05 s and the growth 0.75 s side by side, so with the delay of 0.1 s and the
    // fade of 0.75 s the number lasts 1.9 s.
    Action* rise = Act::together({Act::moveBy(kHpTextRiseSeconds, {0, kHpTextRise})->eased(Ease::out(2)),
                                  Act::scaleTo(kTextSeconds / 2, kHpTextScale)->eased(Ease::backOut)});
    number->runAction(
        Act::sequence({Act::delay(kHpTextDelay), rise, Act::fadeOut(kTextSeconds / 2), UxRemove::action()}));
}

void GameSoldier::showTextOnSoldier(const std::string& text, Color color, Action* onEnd) {
    auto* label = create<Label>(text, "Helvetica-Bold", kTextSize);
    label->setColor(color);
    // Starts invisible so that the fade-in has something to do; otherwise the text would stand
    // there in full at first.
    label->setOpacity(0);
    label->setOutline(kTextOutline, kTextOutlineWidth);
    label->setPosition(overHead() + Point{0, kTextGap});
    addChild(label, kTextZ);
    // The text fades in for 0.3 s, rises for 0.3 s and fades out for 1.5 s. The caller's onEnd
    // comes after these 2.1 s and before the label is removed.
    label->runAction(
        Act::sequence({Act::fadeIn(kTextEntrySeconds), Act::moveBy(kTextEntrySeconds, {0, kTextRise}),
                       Act::fadeOut(kTextSeconds)->eased(Ease::in(2)), onEnd, UxRemove::action()}));
}

void GameSoldier::showExp(const std::string& text, bool levelUp, const JsonValue& general) {
    // ExpShown is posted when this text has faded, with or without a new level; the level-up
    // effect below does not delay it.
    showTextOnSoldier(text, kExpColor, Act::call(this, &GameSoldier::showExpOver));
    if (!levelUp) return;
    infoNode->revalidate(general);
    GamePlayerMgr::playEffectOn(this, "levelup_anim", {});
}

void GameSoldier::showExpOver() {
    NotificationCenter::shared().post(Notification::ExpShown);
}

void GameSoldier::runGoForwardAnim() {
    m_dustPane->setVisible(true);
    // The repeating effect is started once and stays under the pane. Later calls find it by its
    // tag and only show the pane again, instead of stacking a second one.
    if (m_dustPane->childByTag(Tag::Effect)) return;
    UtilTool::playEffectOn(m_dustPane, "yan_anim", {.end = EffectEnd::Repeat, .onEnd = {}, .position = {}});
}

void GameSoldier::stopGoForward() {
    // Hides the pane without removing the effect, which runGoForwardAnim() relies on.
    m_dustPane->setVisible(false);
}

}  // namespace tarvo
