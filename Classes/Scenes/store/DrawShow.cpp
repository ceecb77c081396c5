/*
 * Stages a card draw in a view: a veil, an opening effect, and for each card an effect at its seat
 * plus the card itself. Seats are computed from the index and the number of cards, and each card
 * then runs its own chain of actions, staggered by index. Nothing is kept after the call, since
 * the timing lives in those actions.
 */
#include "Classes/Scenes/store/DrawShow.h"

#include <cmath>
#include <numbers>

#include "Classes/Components/NUIEffectsView.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr float kRadiusX = 330;
constexpr float kRadiusY = 250;
// A quarter turn puts index 0 at the top rather than at the right, where an angle of 0 lies.
constexpr float kTurnsToTop = 0.25F;
constexpr float kRingScale = 0.44F;
constexpr float kMiddleScale = 0.55F;
constexpr int kCardTagOffset = 1000;
constexpr int kCelebratedRarity = 4;

// In seconds; the effect "lottery_card_anim" flashes when the dealing begins.
constexpr float kDealStart = 0.8F;
constexpr float kDealStagger = 0.04F;
constexpr float kDealTime = 0.4F;
constexpr float kTurnStagger = 0.09F;
constexpr float kHalfTurnTime = 0.12F;
// Card i begins to turn at 0.8 + 0.04i + 0.4 + 0.25 + 0.09i = 1.45 + 0.13i seconds. For index 10
// that is 2.75, with its face shown at 2.87.
constexpr float kSuspense = 0.25F;

struct Seat {
    Point position;
    float cardScale;
    float effectScale;
};

// Anticlockwise from the top, and then the middle.
Seat seatOf(int index, int count, Point middle) {
    const float effectScale = index == 0 ? 1 : kMiddleScale;
    // A single card is both first and last, so it lands in the middle at full size; returning here
    // also avoids dividing by count - 1 = 0. The last of eleven gets 0.55.
    if (index == count - 1) return {middle, effectScale, effectScale};
    // Of eleven cards, ten share the ring, 36 degrees apart: index 0 is at the top and index 5 at
    // 0.75 turns, the bottom.
    const float turns = static_cast<float>(index) / static_cast<float>(count - 1) + kTurnsToTop;
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {middle + Point{std::cos(angle) * kRadiusX, std::sin(angle) * kRadiusY}, kRingScale, effectScale};
}

void reveal(SamuriCard& card, float effectScale) {
    GamePlayerMgr::playEffectOn(&card, "lottery_card_pre", {.scale = effectScale});
    const Samuri* general = card.getSamuri();
    if (general && general->getSamuriRare() >= kCelebratedRarity) {
        GamePlayerMgr::playEffectOn(&card, "lottery_card_rare", {});
    }
}

void deal(SamuriCard& card, const Seat& seat, int index) {
    auto* back = create<Sprite>("ui_samuri_card_back.png");
    back->centerIn(card.size());
    card.addChild(back);
    // Hides the card until its delay has passed.
    card.setScale(0);

    const auto order = static_cast<float>(index);
    card.runAction(Act::sequence({
        Act::delay(kDealStart + order * kDealStagger),
        Act::together({Act::moveTo(kDealTime, seat.position)->eased(Ease::out(2)),
                       Act::scaleTo(kDealTime, seat.cardScale)->eased(Ease::backOut)}),
        Act::delay(kSuspense + order * kTurnStagger),
        Act::scaleTo(kHalfTurnTime, 0, seat.cardScale),
        Act::call(&card,
                  [&card, back, seat] {
                      // Runs while the card is squeezed to zero width, so the change from back to
                      // face is not seen. The seat is captured by value because the caller's is
                      // gone by then.
                      back->removeFromParent();
                      reveal(card, seat.effectScale);
                  }),
        Act::scaleTo(kHalfTurnTime, seat.cardScale),
    }));
}

}  // namespace

bool playDrawShow(NUIEffectsView& view, const std::vector<std::string>& uids, const EffectCallback& onEnd) {
    view.addChild(LayoutReaderHelper::createNode("node_lottery_veil"));
    // The result turns true as soon as one effect has started, since onEnd is handed to each of
    // them.
    bool willEnd = view.playSwfAnim("lottery_card_anim", {}, onEnd) != NUIEffectsView::kNoEffect;

    const int count = static_cast<int>(uids.size());
    for (int index = 0; index < count; ++index) {
        const Seat seat = seatOf(index, count, view.size().center());
        // Called ahead of the ||, which would skip the effect once willEnd is true.
        const int tag = view.playSwfAnim("lottery_card_eleven", seat.position, onEnd, seat.cardScale);
        willEnd = willEnd || tag != NUIEffectsView::kNoEffect;

        SamuriCard* card = GamePlayerMgr::getSamuriCardNode(uids[index]);
        // The seat's effect is already playing; only the card is missing.
        if (!card) continue;
        card->showSamuriName();
        // Cards start in the middle of the view and move out to their seats.
        card->centerIn(view.size());
        view.addChild(card, tag + kCardTagOffset, tag + kCardTagOffset);
        deal(*card, seat, index);
    }
    return willEnd;
}

}  // namespace tarvo
