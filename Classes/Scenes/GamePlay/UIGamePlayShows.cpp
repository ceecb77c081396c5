// What the HUD lays over the field: intros, victory and defeat, popups, floating texts and the skill banner.
#include "Classes/Components/NUIEffectsView.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/GamePlay/GameEvent/GameFriend.h"
#include "Classes/Scenes/GamePlay/GameEvent/GameTreasure.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxActions.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// Popups share this number as layer order and tag.
constexpr int kPopupTag = 5;
constexpr int kFloatingTextTag = 999;
constexpr float kTextSeconds = 1.5f;
constexpr float kTextScale = 1.2f;
constexpr float kAutoTextRise = 20;
constexpr float kAlertTextRise = 30;
constexpr Color kTextColor{255, 255, 0};
constexpr int kMostNamedItems = 2;

// A boss slides in, poses between the two effects of his intro, and slides on.
constexpr float kBossScale = 2;
constexpr float kBossFadeSeconds = 0.15f;
constexpr float kBossSlideSeconds = 0.2f;
constexpr float kBossPoseSeconds = 1.4f;
constexpr int kBossAboveEffect = 2;

constexpr float kBannerFadeSeconds = 0.2f;
constexpr float kBannerSeconds = 1.2f;
constexpr float kEndCaptionDelay = 0.6f;
constexpr float kEndCaptionSeconds = 1.7f;

// The main scene releases the textures of the effects named here.
void noteEffect(std::string_view name) {
    // The one argument fills both places: "win_battle_anim" is noted as
    // "effect/win_battle_anim/win_battle_anim".
    DatModule::sharedDatModule().battleTextureNames.insert(fmt::format("effect/{0}/{0}", name));
}

// Notes the name before playing, so an effect that turns out to be kNoEffect is listed too.
// Callers must check for kNoEffect, since they rely on onEnd to go on.
int playEffect(NUIEffectsView& view, const std::string& name, const EffectCallback& onEnd) {
    noteEffect(name);
    return view.playSwfAnim(name, {}, onEnd);
}

// The fades come on top of the given time: 1.2 seconds make 0.2 + 1.2 + 0.2 = 1.6 in all.
Action* showFor(float seconds) {
    return Act::sequence(
        {Act::fadeIn(kBannerFadeSeconds), Act::delay(seconds), Act::fadeOut(kBannerFadeSeconds)});
}

// The effects' brushwork is the same in every language; this line says it in the player's own.
void addCaption(Node& view, const std::string& text, float delay, float seconds) {
    // The caption hangs on the effects view and goes when the view is removed, even in the middle
    // of its fade. Without its layout the effect simply plays uncaptioned.
    auto* caption = as<Label>(LayoutReaderHelper::createNode("node_game_caption"));
    if (!caption) return;
    caption->setString(text);
    view.addChild(caption, Tag::Effect);
    caption->runAction(Act::sequence({Act::delay(delay), showFor(seconds)}));
}

void addBossFigure(Node& view, int sid, int tag) {
    const Point middle = view.size().center();
    auto* figure = create<Sprite>(GamePlayerMgr::getSamuriBattleImgFrameBySid(sid));
    figure->setScale(kBossScale);
    figure->setPosition({0, middle.y});
    figure->setOpacity(0);
    view.addChild(figure, tag, tag);
    const auto slide = [&](Action* fade) {
        // The fade is shorter than the slide, so on the way out the figure is gone 0.05 seconds
        // before it reaches the edge.
        return Act::together({fade, Act::moveBy(kBossSlideSeconds, {middle.x, 0})});
    };
    figure->runAction(Act::sequence({slide(Act::fadeIn(kBossFadeSeconds)), Act::delay(kBossPoseSeconds),
                                     slide(Act::fadeOut(kBossFadeSeconds))}));
}

void addStepPopup(Node& host, Node& popup) {
    popup.centerIn(host.size());
    host.addChild(&popup, kPopupTag, kPopupTag);
}

// Gives null when the layout makes no popup. Callers need that answer, because the battle then has
// to go on without a player closing anything.
GameTreasure* addTreasurePopup(Node& host, const JsonValue& items) {
    auto* popup = LayoutReaderHelper::createLayer<GameTreasure>("node_game_layer_treasure");
    if (!popup) return nullptr;
    popup->setItemData(items);
    addStepPopup(host, *popup);
    return popup;
}

std::string itemName(const std::string& id) {
    // The row's "name" is a text key, which getString turns into the words shown.
    return getString(getUnitByID(&DatModule::itembase, id)["name"].asString());
}

// Names the first two items and drops the rest without a sign: three finds give the heading, then
// ":A*2,B*1". No items leave the bare heading.
std::string describeFind(const JsonValue& items) {
    std::string text = getString("battle_finditem");
    int named = 0;
    for (const auto& [id, count] : items.asObject()) {
        text += fmt::format("{}{}*{}", named == 0 ? ":" : ",", itemName(id), count.asInt());
        if (++named == kMostNamedItems) break;
    }
    return text;
}

// Which of a popup's items found no room, as the battle's record says: those that wait in the reward box, and
// those that were lost for want of it there too, each on a line of its own.
std::string describeUnkept(const JsonValue& items, const JsonValue& bonusDetail) {
    std::string text;
    for (const char* where : {"boxed", "lost"}) {
        std::string names;
        for (const auto& [id, count] : bonusDetail[where].asObject()) {
            // The record can list more than this popup shows, so items that the popup lacks are
            // skipped. The number printed is the record's, not the popup's.
            if (items.has(id))
                names += fmt::format("{}{}*{}", names.empty() ? "" : ",", itemName(id), count.asInt());
        }
        // A group with no names gets no heading, so a result of "" means that nothing went unkept.
        if (names.empty()) continue;
        text += fmt::format("{}{}{}", text.empty() ? "" : "\n",
                            getString(std::string("battle_unkept_") + where), names);
    }
    return text;
}

}  // namespace

// The tag is how hideBossAnim, showPerfectAward and endBattle find the view again to remove it.
NUIEffectsView* UIGamePlay::addEffectsView() {
    auto* view = create<NUIEffectsView>(this);
    view->centerIn(size());
    addChild(view, Tag::EffectsView, Tag::EffectsView);
    return view;
}

// Stores the outcome, then plays the effect and leaves the next step to onEnd, which runs when the
// effect ends.
void UIGamePlay::showBattleEndAnim(bool won, void (UIGamePlay::*onEnd)()) {
    GamePlayerMgr::sharedPlayer().setIsBattleLose(!won);
    NUIEffectsView& view = *addEffectsView();
    const int effect = playEffect(view, won ? "win_battle_anim" : "lose_battle_anim", {this, onEnd});
    // With no effect there is no ending to wait for, so onEnd is called here. It may remove the
    // view, which is why nothing is added to the view afterwards.
    if (effect == NUIEffectsView::kNoEffect) return (this->*onEnd)();
    addCaption(view, getString(won ? "battle_victory" : "battle_defeat"), kEndCaptionDelay,
               kEndCaptionSeconds);
}

// Plays name + "1" and name + "2" as a pair with the boss's figure placed by the number of the
// first. One missing effect is tolerated, as the other still brings the callback.
void UIGamePlay::showBossAnim(int sid, const std::string& name) {
    NUIEffectsView& view = *addEffectsView();
    // Whichever effect ends first takes the whole view away.
    const EffectCallback onEnd{this, &UIGamePlay::hideBossAnim};
    const int behind = playEffect(view, name + "1", onEnd);
    const int inFront = playEffect(view, name + "2", onEnd);
    // Neither effect will call back, so the intro is closed by hand; otherwise the battle would
    // wait on it.
    if (behind == NUIEffectsView::kNoEffect && inFront == NUIEffectsView::kNoEffect) return hideBossAnim();
    addBossFigure(view, sid, behind + kBossAboveEffect);
    // The name comes up once the figure has slid in, and both finish together: 0.2 + 1.6 and 0.2 +
    // 1.4 + 0.2 are each 1.8 seconds.
    if (const Samuri* boss = Samuri::createWithSid(stringForInt(sid))) {
        addCaption(view, boss->getSamuriName(), kBossSlideSeconds, kBannerSeconds);
    }
}

void UIGamePlay::hideBossAnim() {
    removeChildByTag(Tag::EffectsView);
    if (m_sceneId == SCENE_ID_BOSS) return;  // the battle button comes when the army has marched in
    // Reading the flag also clears it, so it counts for one intro only. A passing boss ends the
    // step; otherwise offerOrPress takes over.
    if (std::exchange(m_passingBoss, false)) {
        battle().stepEnd();
    } else {
        offerOrPress();
    }
}

void UIGamePlay::endBattle() {
    removeChildByTag(Tag::EffectsView);
    // The scheduler is shared by all scenes, so a raised replay speed would carry over into the
    // main scene.
    Scheduler::shared().setTimeScale(1);
    // Not played here, but listed so that the main scene releases its texture with the others.
    noteEffect("levelup_anim");
    GameManager::sharedGameManager().addLoading();
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_MAIN);
}

// In auto battle, or without a popup, the step ends at once and the record is not shown. Otherwise
// the step stays open when this returns.
void UIGamePlay::showFriend(const JsonValue& record) {
    auto* popup =
        m_isAutoBattle ? nullptr : LayoutReaderHelper::createLayer<GameFriend>("node_game_layer_friend");
    if (!popup) return battle().stepEnd();
    popup->setFriendData(record);
    addStepPopup(*this, *popup);
}

// Shows a find in one of two ways. The popup is handed the server's delta along with the items;
// the floating text cannot carry it, so there the delta is applied here.
void UIGamePlay::showTreasure(const JsonValue& items, const JsonValue& delta, const JsonValue& bonusDetail) {
    const std::string unkept = describeUnkept(items, bonusDetail);
    if (GameTreasure* popup = m_isAutoBattle ? nullptr : addTreasurePopup(*this, items)) {
        popup->setUpdateServerData(delta);
        popup->setItermTitle("drop");
        popup->setItermNote(unkept);
        popup->revalidateItem();
        return;
    }
    // The step goes on when this text has faded, while the user data is updated right away,
    // without waiting for it.
    showAutoText(unkept.empty() ? describeFind(items) : describeFind(items) + "\n" + unkept);
    DatModule::updateUserDataServer(DatModule::sharedDatModule().userData, delta);
    revalidate(nullptr);
}

// Follows the victory effect, whose view it clears first. The popup is laid on the battle scene
// rather than on the HUD, and endBattle becomes its target. With no "clear" award, or no popup,
// endBattle runs directly.
void UIGamePlay::showPerfectAward() {
    removeChildByTag(Tag::EffectsView);
    const JsonValue& record = DatModule::sharedDatModule().battleData;
    const JsonValue& award = record["bonus_detail"]["clear"];
    GameTreasure* popup = award.isNull() ? nullptr : addTreasurePopup(battle(), award);
    if (!popup) return endBattle();
    popup->revalidateBattleFinishItem();
    popup->setItermTitle("clear");
    popup->setItermDesc(record["result"]["exp_add"].asInt());
    popup->setItermNote(describeUnkept(award, record["bonus_detail"]));
    popup->setTarget({this, &UIGamePlay::endBattle});
}

// Only places the label, in the middle of the HUD. The caller must give it an action that ends in
// its removal, or it stays on screen.
Label* UIGamePlay::addFloatingText(const std::string& text) {
    constexpr float kFontSize = 24;
    constexpr float kOutlineWidth = 3;
    auto* label = create<Label>(text, "Helvetica-Bold", kFontSize);
    label->setColor(kTextColor);
    label->setOutline(kBlack, kOutlineWidth);
    label->setPosition(size().center());
    addChild(label, kFloatingTextTag, kFloatingTextTag);
    return label;
}

// Stands in for a popup, so the step goes on when it has faded.
void UIGamePlay::showAutoText(const std::string& text) {
    // Rising takes 1.5 seconds, with the growth done in the first 0.45, and fading 0.75 more, so
    // the step ends after 2.25 seconds.
    Action* rise = Act::together(
        {Act::moveBy(kTextSeconds, {0, kAutoTextRise}), Act::scaleTo(0.3f * kTextSeconds, kTextScale)});
    addFloatingText(text)->runAction(
        Act::sequence({rise, Act::fadeOut(0.5f * kTextSeconds),
                       Act::call(this, &UIGamePlay::callAfterShowText), UxRemove::action()}));
}

void UIGamePlay::callAfterShowText() {
    battle().stepEnd();
}

// Unlike showAutoText it ends no step, so it can answer a button press at any moment. It lasts
// 1.05 + 0.6 = 1.65 seconds.
void UIGamePlay::showAlertText(const std::string& text) {
    Action* rise = Act::together({Act::moveBy(0.7f * kTextSeconds, {0, kAlertTextRise}),
                                  Act::scaleTo(0.2f * kTextSeconds, kTextScale)});
    addFloatingText(text)->runAction(
        Act::sequence({rise, Act::fadeOut(0.4f * kTextSeconds), UxRemove::action()}));
}

void UIGamePlay::setSkillDesc(Object* skillId) {
    // At a higher speed nobody could read it.
    const Skill* skill = m_animSpeed == 1 ? Skill::createWithSkillID(textOf(skillId)) : nullptr;
    // A description of "0" counts as having none.
    if (!skill || skill->getSkillDesc() == "0") return;
    m_skillDesc->setString(skill->getSkillName() + ":" + skill->getSkillDesc());
    // A skill may follow while the last banner is still up. Its old actions would otherwise fade
    // and hide the pane under the new text.
    m_skillDescPane->stopAllActions();
    m_skillDescPane->runAction(Act::sequence(
        {Act::show(), showFor(kBannerSeconds), Act::call(this, &UIGamePlay::hideSkillDescPane)}));
}

void UIGamePlay::hideSkillDescPane() {
    m_skillDescPane->setVisible(false);
}

}  // namespace tarvo
