/*
 * Plays named effects as child sprites, each under a tag that stands for one slot of a fixed
 * table. playSwfAnim() takes a slot, builds the sprite and runs its animation. An effect that ends
 * by itself frees its slot and then calls the shared callback, while the stop methods free slots
 * without calling it. Once the slots are all taken, a new effect is refused.
 */
#include "Classes/Components/NUIEffectsView.h"

#include <algorithm>

#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/animation/HierarchicalSprite.h"
#include "engine/widgets/Menu.h"

namespace tarvo {
namespace {

constexpr int kFirstEffectTag = 20000;
// Slot 3 gets the tag 20030 and the last slot, 31, gets 20310, which stays below the tap menu's
// tag.
constexpr int kEffectTagStep = 10;
constexpr int kTapMenuTag = 60000;

}  // namespace

bool NUIEffectsView::init() {
    // A free slot is found by kNoEffect, so the zeros the array starts with would count as taken.
    m_tags.fill(kNoEffect);
    setTag(Tag::EffectsView);
    swallowTouchesAt(TouchPriority::Popup);
    addTapMenu();
    return true;
}

void NUIEffectsView::addTapMenu() {
    m_tapItem = create<MenuItem>();
    m_tapItem->setSize(size());
    m_tapItem->centerIn(size());
    m_tapItem->setEnabled(false);
    auto* menu = create<Menu>();
    menu->setTouchPriority(TouchPriority::EffectsMenu);
    menu->addChild(m_tapItem);
    addChild(menu, kTapMenuTag, kTapMenuTag);
}

int NUIEffectsView::playSwfAnim(std::string_view name, Point position, EffectCallback onStop, float scale,
                                bool loop) {
    const int tag = requestAvailableEffectsTag();
    if (tag == kNoEffect) return kNoEffect;
    auto* effect = createEffects(getUnitByID(&DatModule::efflab, name), tag, scale);
    if (!effect) {
        // The slot was taken before the sprite was built, so a failure has to give it back or it
        // would stay occupied.
        releaseAvailableEffectsTag(tag);
        return kNoEffect;
    }
    effect->setPosition(position == Point{} ? size().center() : position);
    m_onStop = std::move(onStop);
    Action* animation = effect->wholeAnimation();
    // A looping effect has no closing step: it never calls back, and keeps its slot until it is
    // stopped.
    effect->runAction(
        loop ? Act::forever(animation)
             : Act::sequence({animation, Act::perform(guarded(this, &NUIEffectsView::onStopSwfAnim))}));
    return tag;
}

void NUIEffectsView::stopSwfAnim(int tag) {
    releaseAvailableEffectsTag(tag);
    m_tapItem->setEnabled(false);
    Log::debug("NUIEffectsView::stopSwfAnim({})", tag);
}

void NUIEffectsView::stopAllEffects() {
    if (m_cancelByTap) m_tapItem->setEnabled(false);
    for (const int tag : m_tags) releaseAvailableEffectsTag(tag);
}

int NUIEffectsView::requestAvailableEffectsTag() {
    const auto slot = std::find(m_tags.begin(), m_tags.end(), kNoEffect);
    if (slot == m_tags.end()) return kNoEffect;
    *slot = kFirstEffectTag + kEffectTagStep * static_cast<int>(slot - m_tags.begin());
    return *slot;
}

void NUIEffectsView::releaseAvailableEffectsTag(int tag) {
    const auto slot = std::find(m_tags.begin(), m_tags.end(), tag);
    // Free slots hold kNoEffect too, so the search alone would match one and go on to remove a
    // child by that value.
    if (tag == kNoEffect || slot == m_tags.end()) return;
    *slot = kNoEffect;
    removeChildByTag(tag);
}

HierarchicalSprite* NUIEffectsView::createEffects(const JsonValue& row, int tag, float scale) {
    // The sound comes before the sprite is looked up, so it is asked for even when no sprite is
    // found.
    UtilTool::playEffectSound(row);
    auto* effect = UtilTool::getHierarchiesSprite(row["atk_effect"].asString());
    if (!effect) return nullptr;
    effect->setScale(scale);
    addChild(effect, tag, tag);
    return effect;
}

void NUIEffectsView::onStopSwfAnim(Node& effect) {
    // Freed before the callback, so that an effect started there can use this slot even if the
    // others are taken.
    releaseAvailableEffectsTag(effect.tag());
    // A copy, since the callback often plays the next effect and so replaces itself.
    const EffectCallback onStop = m_onStop;
    if (m_baseLayer) onStop(&effect);
    Log::debug("NUIEffectsView::onStopSwfAnim({})", effect.tag());
}

}  // namespace tarvo
