// The item shop, with its daily limits, and the channel's reports of payments.
#include "server/core/Call.h"
#include "server/rules/Goods.h"
#include "server/rules/Orders.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kSoldOut{50001};
constexpr ErrorCode kNotPaid{50103};

// Names the counter of one offer: id "7" counts under "buy_7". The check of the limit, the list
// and the sale all go through this function, so they agree on the counter.
std::string purchaseEvent(const Row& offer) {
    return "buy_" + offer.text("id");
}

// A limit of 0 means no limit. With a limit of 3, the third sale brings the count to 3 and the
// offer is sold out for the rest of the day.
bool isSoldOut(const Player& player, const Row& offer) {
    const int limit = offer.number("buylimit");
    return limit != 0 && player.countedToday(purchaseEvent(offer)) >= limit;
}

JsonValue listOffers(Call& call) {
    JsonArray offers;
    for (const Row& offer : call.world.table("shop").rows()) {
        // Sold-out offers are left out of the list, not marked in it.
        if (isSoldOut(call.player, offer)) continue;
        offers.emplace_back(JsonObject{
            {"id", offer.id()},
            {"cost_item_id", offer.number("costtype")},
            {"buylimit", offer.number("buylimit")},
            {"buynum", call.player.countedToday(purchaseEvent(offer))},
            {"bonus_item_id", offer.number("itemid")},
        });
    }
    return JsonObject{{"shop_list", std::move(offers)}};
}

// The channel bridge reads the id as a number, and the replay of receipts as a text.
void order(Call& call, const Row& offer) {
    const int id = placeOrder(call.player, offer);
    call.extras["order_data"] = JsonObject{{"tid", id}};
    call.extras["tid"] = std::to_string(id);
}

// The limit is checked before the price is taken, and the sale is counted at the end, which is
// what the next isSoldOut() reads.
void sell(Player& buyer, const Row& offer) {
    require(!isSoldOut(buyer, offer), kSoldOut);
    spend(buyer, {offer.number("costtype"), offer.number("cost")});
    grantRecoveryItem(buyer, {offer.number("itemid"), offer.number("count")});
    buyer.count(purchaseEvent(offer));
}

JsonValue buyItem(Call& call) {
    const Row offer = call.world.table("shop").at(call.number(0));
    // An offer for money places an order and hands back its id; the others are paid for and
    // granted within this call.
    if (costsMoney(offer)) {
        order(call, offer);
    } else {
        sell(call.player, offer);
    }
    return {};
}

// The answer lies in the error code: an empty result means paid, kNotPaid means not yet.
JsonValue checkFinishedOrder(Call& call) {
    require(isOrderPaid(call.player, call.number(0)), kNotPaid);
    return {};
}

JsonValue finishOrder(Call& call) {
    const JsonValue& proof = call.object(0);
    redeemReceipt(call.player, checkedNumber(proof["tid"]), proof["receipt"].asString());
    return {};
}

// Anyone on this machine may report a payment: the money is play money.
JsonValue takePayment(const FormPost& post) {
    payOrder(post.world, checkedNumber(post.field("order_id")), checkedNumber(post.field("amount")));
    return {};
}

// Names neither a player nor an order. The receipt meets an order's number later, when
// finishOrder() redeems the two together.
JsonValue sellReceipt(const FormPost& post) {
    return JsonObject{{"receipt", issueReceipt(post.world, checkedNumber(post.field("amount")))}};
}

}  // namespace

void registerShop(Registry& registry) {
    registry.calls["shop.get_item_shop"] = listOffers;
    registry.calls["shop.buy_item"] = buyItem;
    registry.calls["shop.check_finished_order"] = checkFinishedOrder;
    registry.calls["shop.finish_order"] = finishOrder;
    registry.forms["/pay_melka.php"] = takePayment;
    registry.forms["/receipt_melka.php"] = sellReceipt;
}

}  // namespace tarvo::server
