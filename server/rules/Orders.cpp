#include "server/rules/Orders.h"

#include "base/Crypto.h"
#include "server/core/World.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kNoSuchOrder{50101};
constexpr ErrorCode kWrongAmount{50102};
constexpr ErrorCode kUnknownReceipt{50111};
constexpr ErrorCode kAlreadyCredited{50112};

constexpr int kFirstPurchaseGifts = 4;
constexpr std::size_t kReceiptBytes = 16;

// {"uid", "yuan", "gold", "paid"}: the terms are those of the moment of ordering.
JsonValue& storedOrder(World& world, int orderId) {
    return world.shared("order " + std::to_string(orderId));
}

// {"yuan", "used"}, filed under a digest, since the text itself is worth money.
JsonValue& storedReceipt(World& world, const std::string& receipt) {
    return world.shared("receipt " + sha256Text(receipt));
}

void raiseVip(Player& player) {
    const Row before = vipLevelOf(player);
    Row reached = before;
    for (const Row& level : player.world().table("vip").rows()) {
        if (level.id() > reached.id() && player.number("gold_buy") >= level.number("goldbuy")) {
            reached = level;
        }
    }
    player.user()["vip"] = reached.id();
    player.add("samurai_max", reached.number("room") - before.number("room"));
}

void sendFirstPurchaseBonus(Player& player) {
    const Row bonus = player.world().table("firstpaid").settings();
    for (int gift = 1; gift <= kFirstPurchaseGifts; ++gift) {
        const std::string number = std::to_string(gift);
        sendUnaskedToRewardBox(player, {bonus.number("itemid" + number), bonus.number("count" + number)});
    }
}

void creditGold(Player& player, int gold) {
    grant(player, {kGold, gold});
    player.add("gold_buy", gold);
    raiseVip(player);
    if (player.number("is_buy_gold") == 0) sendFirstPurchaseBonus(player);
    player.user()["is_buy_gold"] = 1;
}

}  // namespace

Row vipLevelOf(const Player& player) {
    const Table& levels = player.world().table("vip");
    return levels.find(player.number("vip")).value_or(levels.rows().front());
}

bool costsMoney(const Row& offer) {
    return offer.number("costtype") == 0;
}

int placeOrder(Player& buyer, const Row& offer) {
    JsonValue& placed = buyer.world().shared("orders placed");
    increase(placed, 1);
    storedOrder(buyer.world(), placed.asInt()) = JsonObject{
        {"uid", buyer.uid()}, {"yuan", offer.number("cost")}, {"gold", offer.number("count")}, {"paid", 0}};
    return placed.asInt();
}

void payOrder(World& world, int orderId, int yuan) {
    JsonValue& order = storedOrder(world, orderId);
    require(order.isObject(), kNoSuchOrder);
    require(order.get("yuan") == yuan, kWrongAmount);
    if (order.get("paid") == 1) return;
    order["paid"] = 1;
    creditGold(world.player(order.get("uid").asInt()), order.get("gold").asInt());
}

bool isOrderPaid(const Player& buyer, int orderId) {
    const JsonValue& order = storedOrder(buyer.world(), orderId);
    require(order["uid"] == buyer.uid(), kNoSuchOrder);
    return order["paid"] == 1;
}

std::string issueReceipt(World& world, int yuan) {
    require(yuan > 0, kWrongAmount);
    std::string receipt = hexText(secureRandomBytes(kReceiptBytes));
    storedReceipt(world, receipt) = JsonObject{{"yuan", yuan}, {"used", 0}};
    return receipt;
}

void redeemReceipt(Player& buyer, int orderId, const std::string& receipt) {
    JsonValue& payment = storedReceipt(buyer.world(), receipt);
    require(payment.isObject(), kUnknownReceipt);
    require(!isOrderPaid(buyer, orderId) && payment.get("used") == 0, kAlreadyCredited);
    payment["used"] = 1;
    payOrder(buyer.world(), orderId, payment.get("yuan").asInt());
}

}  // namespace tarvo::server
