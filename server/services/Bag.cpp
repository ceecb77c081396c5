// Using and selling what is in the pack.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "server/core/Bounds.h"
#include "server/core/Call.h"
#include "server/rules/Energy.h"
#include "server/rules/Goods.h"
#include "server/rules/Orders.h"

namespace tarvo::server {
namespace {

// Answers an item whose type is not usable, a "use" that no branch knows, and a formula item whose
// product no formula makes.
constexpr ErrorCode kNotUsable{50201};
constexpr ErrorCode kItemIsWorn{50202};
constexpr ErrorCode kFormulaKnown{50203};
constexpr ErrorCode kRoomAtCeiling{50204};

// The column "saletype" numbers the currencies in a way of its own.
constexpr int kSoldForGold = 90002;
// Any sale type other than these two is paid in coins, as proceeds() shows.
constexpr int kSoldForSouls = 90003;

// Goes from the pack key through the stack's "iid" to the item's row, so it has to run while the
// stack is still there.
Row itemOf(Player& player, const std::string& key) {
    return player.world().table("itembase").at(player.stack(key).get("iid").asInt());
}

// Gives the larger of the fixed "count" and, for an item that "refills", what is missing to the
// limit. With 30 of 100 left and a count of 20, a refilling item adds 70; at 95 of 100 it adds 20
// and passes the limit. A value already over its limit makes "missing" negative, and the count
// then wins.
void recover(Player& player, const Energy& energy, const Row& item) {
    const int missing = player.number(energy.limit) - player.number(energy.value);
    addEnergy(player, energy, std::max(item.number("count"), item.number("refills") != 0 ? missing : 0));
}

// The item names the product, not the formula, so the formula is found by what it makes; the first
// match counts.
void learnFormula(Player& player, int productId) {
    const std::vector<Row>& formulas = player.world().table("formualtion").rows();
    const auto formula =
        std::ranges::find(formulas, productId, [](const Row& row) { return row.number("newitemid"); });
    require(formula != formulas.end(), kNotUsable);
    JsonValue& known = player.tree["skill_formulation"];
    require(!known.has(formula->text("id")), kFormulaKnown);
    // The 0 is the number of tries so far, which forging raises and reads for its chance.
    known[formula->text("id")] = 0;
}

// A tent raises the room as far as the ceiling; one used at the ceiling is refused.
void addRoom(Player& player, int places) {
    // The room that comes with the VIP level is taken off first, so it does not use up what tents
    // may add.
    const int fromTents = player.number("samurai_max") - vipLevelOf(player).number("room");
    require(fromTents < kMaxRoomFromTents, kRoomAtCeiling);
    // With 3 places left under the ceiling, a tent of 5 adds 3.
    player.add("samurai_max", std::min(places, kMaxRoomFromTents - fromTents));
}

// An item's "use" is either the name of an energy's value field or one of three words. A new kind
// of use needs its branch here, or it ends in the refusal.
void takeEffect(Player& player, const Row& item) {
    const std::string& use = item.text("use");
    for (const Energy& energy : kEnergies) {
        if (use == energy.value) return recover(player, energy, item);
    }
    if (use == "room") return addRoom(player, item.number("count"));
    if (use == "open") return grant(player, parseGoods(item.text("gives")));
    if (use == "formula") return learnFormula(player, item.number("gives"));
    refuse(kNotUsable);
}

JsonValue useItem(Call& call) {
    const Row item = itemOf(call.player, call.text(0));
    require(typeOf(item) == ItemType::Usable, kNotUsable);
    // The row was read before this, because the effect still needs it once the stack has shrunk.
    takeFromStack(call.player, call.text(0), 1);
    takeEffect(call.player, item);
    return {};
}

Goods proceeds(const Row& item, int count) {
    const int saleType = item.number("saletype");
    const int currency = saleType == kSoldForGold ? kGold : saleType == kSoldForSouls ? kSoul : kCoin;
    // Multiplied in 64 bits and then capped: 1,000 pieces at 3,000,000 make 3,000,000,000, which
    // an int cannot hold, so INT_MAX is paid.
    const std::int64_t amount = std::int64_t{item.number("salecost")} * count;
    return {currency, static_cast<int>(std::min<std::int64_t>(amount, INT_MAX))};
}

// Sells the whole stack.
JsonValue sell(Call& call) {
    const std::string& key = call.text(0);
    const Row item = itemOf(call.player, key);
    // A copy, so that "num" still tells the sold count for the proceeds after the stack has been
    // taken away.
    const JsonValue stack = call.player.stack(key);
    require(stack["ie"].asInt() == 0, kItemIsWorn);
    takeFromStack(call.player, key, stack["num"].asInt());
    grant(call.player, proceeds(item, stack["num"].asInt()));
    return {};
}

}  // namespace

void registerBag(Registry& registry) {
    registry.calls["pack.use_item"] = useItem;
    registry.calls["pack.sell"] = sell;
}

}  // namespace tarvo::server
