/*
 * Fills the card from a general, whichever way he is named: by uid, by sid or as an object. All
 * three ways meet in revalidateBySamuri(), which redraws each part, so nothing of the previous
 * general remains on a reused card. The uid is settled after the drawing. Stars and cost points
 * are rows of sprites, rebuilt from nothing each time.
 */
#include "Classes/Model/SamuriCard.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr int kPlainestRarity = 1;
constexpr float kCostPointScale = 0.5f;
constexpr float kMarkGap = 2;

// Adds count marks to the row, after those it holds; returns where the next one goes.
float addMarks(Node& pane, std::string_view frame, int count, float scale, float x) {
    // A count of zero or less adds nothing and returns x unchanged.
    for (int i = 0; i < count; ++i) {
        auto* mark = create<Sprite>(frame);
        mark->setAnchor({});
        mark->setScale(scale);
        mark->setX(x);
        pane.addChild(mark);
        // The step is the scaled width plus an unscaled gap: marks 20 wide at scale 0.5 stand at
        // 0, 12 and 24, and 36 is returned.
        x += mark->size().width * scale + kMarkGap;
    }
    return x;
}

}  // namespace

void showRankStars(Node& pane, int rank, int maxRank) {
    pane.removeAllChildren();
    const float x = addMarks(pane, "ui_icon_rank.png", rank, 1, 0);
    // Rank 2 of 5 gives two stars and three sockets. With maxRank left at 0 the count is negative,
    // so no sockets appear.
    addMarks(pane, "ui_icon_rank_empty.png", maxRank - rank, 1, x);
}

void showCostPoints(Node& pane, int cost, float scale) {
    pane.removeAllChildren();
    addMarks(pane, "ui_icon_cost.png", cost, scale, 0);
}

void SamuriCard::bind(Binder& b) {
    b.member("m_SamuriBackbg", m_SamuriBackbg);
    b.member("m_samuriImg", m_samuriImg);
    b.member("m_SamuriForbg", m_SamuriForbg);
    b.member("m_SamuriNameImg", m_SamuriNameImg);
    b.member("m_SamuriName", m_SamuriName);
    b.member("m_samuriSolderTypeIcon", m_samuriSolderTypeIcon);
    b.member("m_samuriEvoContainer", m_samuriEvoContainer);
    b.member("m_samuriPointContainer", m_samuriPointContainer);
}

void SamuriCard::revalidateSamuri(StringObject* uid) {
    // It may be the card's own uid, which redrawing lets go of.
    const Ref<StringObject> held = uid;
    revalidateBySamuri(held ? Samuri::createWithUUid(held->value) : nullptr);
    // Puts the caller's own object in place of the equal one that revalidateBySamuri() has just
    // created. With the uid "0" there is no general, and the card stays without a uid.
    if (m_samuri) standFor(held);
}

void SamuriCard::revalidateSamuriBySid(const std::string& sid) {
    revalidateBySamuri(Samuri::createWithSid(sid));
    // A general made from a sid has an empty uid, for which revalidateBySamuri() keeps the card's
    // former one, so it is cleared here.
    m_uid = nullptr;
}

void SamuriCard::revalidateBySamuri(Samuri* general) {
    m_samuri = general;
    // Brings the name plate back on each redraw; a caller who wants it hidden has to call
    // hideSamuriName() afterwards.
    showSamuriName();
    m_samuriImg->setFrame(general ? general->getSamuriImgFrame() : nullptr);
    m_samuriSolderTypeIcon->setFrame(general ? general->getSamuriTypeFrame() : nullptr);
    m_SamuriName->setString(general ? general->getSamuriName() : "");
    // An empty card still needs a ground and a border, so it takes those of rarity 1.
    showRarity(general ? general->getSamuriRare() : kPlainestRarity);
    showRankStars(*m_samuriEvoContainer, general ? general->getEvoRank() : 0);
    showCostPoints(*m_samuriPointContainer, general ? general->getSamuriCost() : 0, kCostPointScale);

    if (!general) {
        standFor(nullptr);
    } else if (!general->getUID().empty()) {
        // Reached only for an owned general. One with an empty uid passes both branches and leaves
        // the card's uid to the caller.
        standFor(create<StringObject>(general->getUID()));
    }
}

// Sets the uid and the user object together, so that code holding the card merely as a node can
// read the uid as well.
void SamuriCard::standFor(StringObject* uid) {
    m_uid = uid;
    setUserObject(uid);
}

void SamuriCard::showRarity(int rarity) {
    m_SamuriBackbg->setPicture(fmt::format("ui_samuri_card_bg_r{}.png", rarity));
    m_SamuriForbg->setPicture(fmt::format("ui_samuri_card_fg_r{}.png", rarity));
}

void SamuriCard::showSamuriName() {
    m_SamuriNameImg->setVisible(true);
}

void SamuriCard::hideSamuriName() {
    m_SamuriNameImg->setVisible(false);
}

}  // namespace tarvo
