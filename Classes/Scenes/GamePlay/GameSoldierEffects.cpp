// A unit's attacks and hits, with their effects and floating texts.
#include "Classes/Constants/Notifications.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/Army.h"
#include "Classes/Scenes/GamePlay/GameSoldier.h"
#include "Classes/Scenes/GamePlay/SamuriInfo.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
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
constexpr float kRestSeconds = 0.5f;
constexpr int kShakes = 3;

constexpr float kLungeDistance = 40;
constexpr float kLungeDegrees = 20;
constexpr float kShakeDistance = 10;
constexpr float kRecoilDegrees = -16;

constexpr int kHpTextTag = 3000;
constexpr float kHpTextDelay = 0.1f;
constexpr float kHpTextRise = 30;
constexpr float kHpTextScale = 1.2f;
constexpr int kTextZ = 10000;
constexpr float kTextSize = 25;
constexpr float kTextGap = 10;
constexpr float kTextRise = 20;
constexpr float kTextEntrySeconds = 0.3f;
constexpr float kTextSeconds = 1.5f;
constexpr Color kTextOutline{28, 16, 13};
constexpr Color kExpColor{1, 222, 204};

constexpr std::string_view kNone = "0";

std::string_view troopEffectId(SOLDIER_TYPE type) {
    switch (type) {
        case SOLDIER_FOOTMEN: return "footmen_anim";
        case SOLDIER_CAVALRY: return "cavalery_anim";
        case SOLDIER_ARCHER: return "archer_anim";
        case SOLDIER_OTHER: return "other_anim";
    }
    return {};
}

// The "efflab" row of a skill or of that troop's plain attack; null for a skill without an effect.
const JsonValue& effectRow(int skillId, SOLDIER_TYPE troop) {
    if (skillId == kPlainAttack) return getUnitByID(&DatModule::efflab, troopEffectId(troop));
    const std::string& id = getUnitByID(&DatModule::skillbase, skillId)["effect"].asString();
    return id == kNone ? JsonValue::null() : getUnitByID(&DatModule::efflab, id);
}

Action* jolt(float distance) {
    return Act::moveBy(kJoltSeconds, {distance, 0});
}

Action* shake() {
    return Act::repeat(Act::sequence({jolt(kShakeDistance), jolt(-2 * kShakeDistance), jolt(kShakeDistance)}),
                       kShakes);
}

Action* post(const char* notification) {
    return Act::perform([notification](Node&) { NotificationCenter::shared().post(notification); });
}

}  // namespace

void GameSoldier::runAtkAnimation(int skillId) {
    if (skillId != kPlainAttack) {
        NotificationCenter::shared().post(Notification::ShowSkillDesc,
                                          create<StringObject>(stringForInt(skillId)));
        showTextOnSoldier(getString(getUnitByID(&DatModule::skillbase, skillId)["name"].asString()), kWhite);
    }
    playEffect(effectRow(skillId, m_soldierType), Role::Attacker);
    sway(kLungeDegrees, 2 * kJoltSeconds, kRestSeconds);
    const float lunge = facing() * kLungeDistance;
    runAction(Act::sequence(
        {jolt(lunge), jolt(-lunge), Act::delay(kRestSeconds), post(Notification::SkillReleased)}));
}

void GameSoldier::runAtkedAnimation(const AffectedRecord& hit, int skillId, SOLDIER_TYPE attackerType) {
    showAllInfo(hit);
    const JsonValue& row = effectRow(skillId, attackerType);
    const bool showsEffect = skillId == kPlainAttack || hit.hitFlag == 1;
    const bool shakes = showsEffect ? !row.isNull() : hit.hitFlag != 0;
    if (showsEffect) playEffect(row, Role::Target);
    if (shakes && hit.hpChange < 0) sway(kRecoilDegrees, 2 * kJoltSeconds, kRestSeconds);
    runAction(Act::sequence(
        {shakes ? shake() : nullptr, Act::delay(kRestSeconds), post(Notification::SkillSuffered)}));
}

void GameSoldier::playEffect(const JsonValue& row, Role role) {
    const bool attacks = role == Role::Attacker;
    const std::string& path = row[attacks ? "atk_effect" : "atked_effect"].asString();
    const std::string& outType = row[attacks ? "outtype1" : "outtype2"].asString();
    if (path.empty() || path == kNone) return;
    DatModule::sharedDatModule().battleTextureNames.insert(path);
    const EffectAnimation effect = UtilTool::makeEffect(path, outType);
    if (!effect.sprite) return;

    // Hierarchical effects are drawn for a blow to the right, frame animations for one to the left.
    const bool blowGoesRight = attacks == (m_actorType == ACTOR_PLAYER);
    effect.sprite->setFlipX(blowGoesRight != (outType == kNone));
    effect.sprite->setScale(static_cast<float>(row["scales"].parseDouble()));
    effect.sprite->runAction(Act::sequence({effect.action, UxRemove::action()}));

    const Army* army = findAncestor<Army>();
    const bool isWholeEffect =
        army && army->parent() && row[attacks ? "isbig1" : "isbig2"].asString() != kNone;
    Node& host = isWholeEffect ? *army->parent() : *this;
    const int layer = isWholeEffect ? BattleLayer::FieldEffect : m_soldierPosIndex;
    effect.sprite->setPosition(host.size().center());
    host.addChild(effect.sprite, layer, layer);
    if (attacks) UtilTool::playEffectSound(row);
}

void GameSoldier::showHpText(int change) {
    auto* number = create<BitmapLabel>(fmt::format("{:+}", change),
                                       change < 0 ? "fnt/subBlood.fnt" : "fnt/addBlood.fnt");
    number->setPosition({size().width / 2, size().height});
    addChild(number, kHpTextTag, kHpTextTag);
    Action* rise = Act::together({Act::moveBy(0.7f * kTextSeconds, {0, kHpTextRise})->eased(Ease::out(2)),
                                  Act::scaleTo(kTextSeconds / 2, kHpTextScale)->eased(Ease::backOut)});
    number->runAction(
        Act::sequence({Act::delay(kHpTextDelay), rise, Act::fadeOut(kTextSeconds / 2), UxRemove::action()}));
}

void GameSoldier::showTextOnSoldier(const std::string& text, Color color, Action* onEnd) {
    auto* label = create<Label>(text, "Helvetica-Bold", kTextSize);
    label->setColor(color);
    label->setOpacity(0);
    label->setOutline(kTextOutline, 3);
    label->setPosition({size().width / 2, size().height + kTextGap});
    addChild(label, kTextZ);
    label->runAction(
        Act::sequence({Act::fadeIn(kTextEntrySeconds), Act::moveBy(kTextEntrySeconds, {0, kTextRise}),
                       Act::fadeOut(kTextSeconds)->eased(Ease::in(2)), onEnd, UxRemove::action()}));
}

void GameSoldier::showExp(const std::string& text, bool levelUp, const JsonValue& general) {
    showTextOnSoldier(text, kExpColor, post(Notification::ExpShown));
    if (!levelUp) return;
    infoNode->revalidate(general);
    GamePlayerMgr::playEffectOn(this, "levelup_anim", {});
}

void GameSoldier::runGoForwardAnim() {
    m_dustPane->setVisible(true);
    if (m_dustPane->childByTag(Tag::Effect)) return;
    UtilTool::playEffectOn(m_dustPane, "yan_anim", {.end = EffectEnd::Repeat, .onEnd = {}, .position = {}});
}

void GameSoldier::stopGoForward() {
    m_dustPane->setVisible(false);
}

}  // namespace tarvo
