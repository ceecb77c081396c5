// Forging equipment. "skill_formulation" holds the formulas that a player knows, each with the tries so far.
#include <algorithm>

#include "server/core/Call.h"
#include "server/rules/Events.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kUnknownFormula{40304};
constexpr ErrorCode kForgeFailed{40305};

constexpr double kGoldBonusPercent = 10;

// With a rate of 20, a rateadd of 5 and 4 earlier tries, the practised chance is 40. Without gold
// it is held down to "ratetop"; with gold it becomes 2 * 40 + 10 = 90, and "ratetop" plays no
// part.
double successPercent(const Row& formula, int tries, bool withGold) {
    const double practised = formula.real("rate") + formula.real("rateadd") * tries;
    return withGold ? 2 * practised + kGoldBonusPercent : std::min(practised, formula.real("ratetop"));
}

// Gold replaces the ordinary cost rather than coming on top of it.
Goods priceOf(const Row& formula, bool withGold) {
    if (withGold) return {kGold, formula.number("costgold")};
    return {formula.number("costtype"), formula.number("cost")};
}

JsonValue compose(Call& call) {
    const Row formula = call.world.table("formualtion").at(call.number(0));
    require(call.number(1) == 0 || call.number(1) == 1, kBadArgument);
    const bool withGold = call.number(1) == 1;
    require(call.player.tree.get("skill_formulation").has(formula.text("id")), kUnknownFormula);
    // Each material needs a count at the same place in the other list, so a row with fewer counts
    // than items is refused before the two are paired.
    require(formula.numbers("formulacount").size() >= formula.numbers("formulaitem").size(), kUnknownId);

    spend(call.player, parseGoods(formula, "formulaitem", "formulacount"));
    spend(call.player, priceOf(formula, withGold));
    // Judged once the materials are spent, since an emptied stack makes room; the refusal undoes the
    // spending.
    const Goods product{formula.number("newitemid"), 1};
    require(hasRoomFor(call.player, product), kBagIsFull);
    // A reference into the player's tree, so the increase below is stored. The chance is worked
    // out first and sees earlier tries alone: a first attempt has 0.
    JsonValue& tries = call.player.tree["skill_formulation"][formula.text("id")];
    const double percent = successPercent(formula, tries.asInt(), withGold);
    increase(tries, 1);
    // The try is counted before the roll, so a failure raises the next chance too. The chance is
    // passed as a fraction, 40 percent as 0.4.
    if (!call.world.dice().chance(percent / 100)) return call.lose(kForgeFailed);

    grant(call.player, product);
    call.player.count(event::kForge);
    return {};
}

void teachCommonFormulas(Player& player) {
    JsonValue& known = player.tree["skill_formulation"];
    for (const Row& formula : player.world().table("formualtion").rows()) {
        // A formula that is already known is passed over, which keeps its count of tries from
        // going back to 0.
        if (formula.number("common") != 0 && !known.has(formula.text("id"))) known[formula.text("id")] = 0;
    }
}

}  // namespace

void registerForge(Registry& registry) {
    registry.calls["pack.compose"] = compose;
    registry.onNewPlayer.push_back(teachCommonFormulas);
}

}  // namespace tarvo::server
