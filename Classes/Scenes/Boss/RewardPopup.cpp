/*
 * Opens a layer on the current scene, puts the prize's item card on it and starts an effect over
 * the card. The card stays at scale zero during the flash and then springs to its full size. The
 * end of the effect removes the popup, and a timer does so if no effect could be started.
 */
#include "Classes/Scenes/Boss/RewardPopup.h"

#include "Classes/Components/Makers.h"
#include "Classes/Components/NUIEffectsView.h"
#include "Classes/Constants/Tag.h"
#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Model/ItemCard.h"
#include "engine/actions/Actions.h"

namespace tarvo {
namespace {

constexpr int kCardTag = 1;
// The card springs from the effect's flash.
constexpr float kFlashSeconds = 0.8f;
constexpr float kSpringSeconds = 0.15f;
constexpr float kSecondsWithoutEffect = 2.5f;

}  // namespace

void RewardPopup::show(const JsonValue& bonus) {
    Scene* scene = GameManager::sharedGameManager().getCurrentScene();
    // Besides opening nothing for an empty bonus, this check makes begin() further down valid to
    // dereference.
    if (!scene || bonus.asObject().empty()) return;
    auto* popup = LayoutReaderHelper::createLayer<RewardPopup>("node_boss_reward");
    if (!popup) return;

    popup->setTag(Tag::RewardPopup);
    popup->setZOrder(Tag::RewardPopup);
    addPopup(*scene, popup);
    const auto& [itemId, count] = *bonus.asObject().begin();
    popup->showPrize(itemId, count.asInt());
    popup->playEffect();
}

void RewardPopup::showPrize(const std::string& itemId, int count) {
    auto* card = childByTag<ItemCard>(kCardTag);
    if (!card) return;
    card->showItem(itemId);
    card->setItemCount(count);
    // The target scale is read here, before setScale(0) below. In the other order the card would
    // spring to zero and never appear.
    card->runAction(Act::sequence({Act::delay(kFlashSeconds), Act::scaleTo(kSpringSeconds, card->scaleX())}));
    card->setScale(0);
}

void RewardPopup::playEffect() {
    auto* effects = create<NUIEffectsView>(this);
    // Ahead of the buttons of a popup that lies below.
    effects->setTouchPriority(TouchPriority::RewardPopup);
    effects->centerIn(size());
    addChild(effects);
    const int effect = effects->playSwfAnim("lottery_card_anim", {}, {this, &RewardPopup::removeRewardUI});
    // With no effect there is no end callback either, so a delay of 2.5 seconds closes the popup
    // instead.
    if (effect != NUIEffectsView::kNoEffect) return;
    runAction(
        Act::sequence({Act::delay(kSecondsWithoutEffect), Act::call(this, &RewardPopup::removeRewardUI)}));
}

}  // namespace tarvo
