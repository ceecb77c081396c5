// The item shop: the server's offers in tabs by the currency that pays for them.
#pragma once

#include <optional>
#include <string>

#include "Classes/Scenes/store/ItemShelf.h"

namespace tarvo {

class CallReply;
class JsonValue;

class UIStore final : public ItemShelf {
public:
    UIStore() : ItemShelf(kAllOffersTab) {}

    // Both take a row of the shop table.
    static std::string shownPrice(const JsonValue& row);
    static int priceInCents(const JsonValue& row);

private:
    // Every other tab is tagged with its currency's id, and that of money with 0.
    static constexpr int kAllOffersTab = 3;

    struct Offer {
        int id;
        int currency;
        int itemId;
        int limit;  // 0 for none
        int bought;
    };

    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onExit() override;
    void onTabOpened() override { revalidateListPane(0); }
    void fillCard(ItemCard& card, int position) override;
    void revalidateItemInfo(int position) override;

    void onRequestShopListComplete(const CallReply& reply);
    void revalidateListPane(int positionToSelect);
    void onCharge();
    void onChargeOtherPay(const JsonValue& row);
    void onPlaceOrder(const CallReply& reply);

    std::vector<Offer> m_offers;
    std::vector<Offer> m_shownOffers;
    std::optional<int> m_selectedOfferId;
};

}  // namespace tarvo
