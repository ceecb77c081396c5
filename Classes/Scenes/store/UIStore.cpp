/*
 * Lists the server's offers by currency and buys the selected one. m_offers holds all that the
 * server sent, and m_shownOffers those of the open tab, in step with the cards. What an item costs
 * comes from the local shop table, found by the offer's id. A purchase for money goes to the
 * platform's payment channel, and one for game currency to the server, whose reply counts towards
 * the offer's limit.
 */
#include "Classes/Scenes/store/UIStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlatformManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/SndModule.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

constexpr double kCentsPerYuan = 100;

const JsonValue& shopRow(int offerId) {
    return getUnitByID(&DatModule::shop, offerId);
}

bool costsMoney(const JsonValue& row) {
    return row["costtype"].asString() == "0";
}

}  // namespace

std::string UIStore::shownPrice(const JsonValue& row) {
    if (!costsMoney(row)) return row["cost"].asString();
    if (row["iscash"].asString() != "1") return getString("system_loading");
    // The format drops needless zeros: 6.00 is shown as 6, and 6.50 as 6.5.
    return fmt::format("￥ {:g}", row["cost"].parseDouble());
}

int UIStore::priceInCents(const JsonValue& row) {
    // Rounded, not cut off: 0.29 times 100 comes out just below 29 in binary, and a plain cast
    // would make it 28.
    return static_cast<int>(std::lround(row["cost"].parseDouble() * kCentsPerYuan));
}

void UIStore::bind(Binder& b) {
    ItemShelf::bind(b);
    b.control("onCharge", &UIStore::onCharge);
}

void UIStore::onLayoutLoaded() {
    HttpNetworkManager::requestShopList({this, &UIStore::onRequestShopListComplete});
}

void UIStore::onExit() {
    GameManager::sharedGameManager().removeLoading();
}

void UIStore::onRequestShopListComplete(const CallReply& reply) {
    m_offers.clear();
    for (const JsonValue& entry : reply.data()["shop_list"].asArray()) {
        const int id = entry["id"].asInt();
        // An id that the table lacks would be shown at the first row's price.
        if (shopRow(id)["id"].parseInt() != id) continue;
        m_offers.push_back({id, entry["cost_item_id"].asInt(), entry["bonus_item_id"].asInt(),
                            entry["buylimit"].asInt(), entry["buynum"].asInt()});
    }
    revalidateListPane(0);
}

void UIStore::revalidateListPane(int positionToSelect) {
    m_shownOffers = m_offers;
    if (currentTab() != kAllOffersTab) {
        std::erase_if(m_shownOffers, [this](const Offer& offer) { return offer.currency != currentTab(); });
    }
    const int count = static_cast<int>(m_shownOffers.size());
    showCards(count);
    // An empty tab has no card to select, and clamp must not be given an upper bound of -1.
    if (count > 0) select(std::clamp(positionToSelect, 0, count - 1));
}

void UIStore::fillCard(ItemCard& card, int position) {
    const JsonValue& row = shopRow(m_shownOffers[position].id);
    card.showItem(row["itemid"].asString());
    card.setPrice(shownPrice(row));
    // A price in money carries its sign in the text, so the card gets no currency icon.
    card.setCostType(costsMoney(row) ? ItemCard::kNoCostType : row["costtype"].parseInt());
}

void UIStore::revalidateItemInfo(int position) {
    // The purchase goes by this id and not by the position, which changes meaning with each new
    // list.
    m_selectedOfferId = m_shownOffers[position].id;
    describeItem(m_shownOffers[position].itemId);
}

void UIStore::onCharge() {
    if (!m_selectedOfferId) return;
    const JsonValue& row = shopRow(*m_selectedOfferId);
    if (costsMoney(row)) return onChargeOtherPay(row);
    HttpNetworkManager::requestBuyItem({this, &UIStore::onPlaceOrder}, row["id"].asString());
}

void UIStore::onChargeOtherPay(const JsonValue& row) {
    GamePlatformManager& channel = GamePlatformManager::sharedGameManager();
    channel.setCurrentLayer(this);
    channel.requestBuyItem(row["id"].asString(), priceInCents(row));
}

void UIStore::onPlaceOrder(const CallReply& reply) {
    if (!reply.ok()) return;
    SndModule::sharedSndModule().playEffect("sfx_coin");
    const auto offer = std::ranges::find(m_offers, reply.request()[1].parseInt(), &Offer::id);
    // An offer without a limit returns before it is counted. With a limit of 3 and 1 bought, the
    // next purchase makes 2 and the offer stays; the one after makes 3 and it is removed.
    if (offer == m_offers.end() || offer->limit == 0 || ++offer->bought < offer->limit) return;

    m_offers.erase(offer);
    // Forgotten before the list is rebuilt: if the tab is empty now, no card is selected, and the
    // button must not buy the offer that is gone.
    m_selectedOfferId.reset();
    describeNothing();
    // The position is read before the cards are replaced, which clears it. The offer that moves up
    // is selected, or the new last one: after position 4 of five cards, clamp gives 3.
    revalidateListPane(selectedPosition());
}

}  // namespace tarvo
