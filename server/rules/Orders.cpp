#include "server/rules/Orders.h"

#include <charconv>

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
// Receipts are kept in this many slots, the newest in place of the oldest, so that posts of payments, which
// anyone on this machine may make, cannot grow the store without end. The hub redeems a receipt as soon as
// the game is back from the channel, so a player has a few waiting at most.
constexpr int kReceiptsKept = 1000;

// {"uid", "yuan", "gold", "paid"}: the terms are those of the moment of ordering.
JsonValue& storedOrder(World& world, int orderId) {
    return world.shared("order " + std::to_string(orderId));
}

JsonValue& receiptSlot(World& world, int issued) {
    return world.shared("receipt slot " + std::to_string(issued % kReceiptsKept));
}

// A receipt is "<issued>-<random>": its slot holds {"issued", "digest", "yuan", "used"}, with a digest of the
// text, since the text itself is worth money. One older than the slot's receipt has gone.
JsonValue* slottedReceipt(World& world, const std::string& receipt) {
    int issued = 0;
    const char* end = receipt.data() + receipt.size();
    const auto [dash, failed] = std::from_chars(receipt.data(), end, issued);
    if (failed != std::errc() || dash == end || *dash != '-' || issued <= 0) return nullptr;
    JsonValue& slot = receiptSlot(world, issued);
    const bool same =
        slot.get("issued") == issued && secretsEqual(slot.get("digest").asString(), sha256Text(receipt));
    return same ? &slot : nullptr;
}

// {"yuan", "used"} under the digest alone, as receipts were filed before they had slots.
JsonValue& filedReceipt(World& world, const std::string& receipt) {
    if (JsonValue* slotted = slottedReceipt(world, receipt)) return *slotted;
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
    JsonValue& issued = world.shared("receipts issued");
    increase(issued, 1);
    std::string receipt = std::to_string(issued.asInt()) + "-" + hexText(secureRandomBytes(kReceiptBytes));
    receiptSlot(world, issued.asInt()) =
        JsonObject{{"issued", issued}, {"digest", sha256Text(receipt)}, {"yuan", yuan}, {"used", 0}};
    return receipt;
}

void redeemReceipt(Player& buyer, int orderId, const std::string& receipt) {
    JsonValue& payment = filedReceipt(buyer.world(), receipt);
    require(payment.isObject(), kUnknownReceipt);
    require(!isOrderPaid(buyer, orderId) && payment.get("used") == 0, kAlreadyCredited);
    payment["used"] = 1;
    payOrder(buyer.world(), orderId, payment.get("yuan").asInt());
}

}  // namespace tarvo::server
