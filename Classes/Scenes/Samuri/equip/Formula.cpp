/*
 * Turns a row of text fields into materials, prices and chances, then answers what a roll is worth
 * after some tries and whether a pack can supply it. Both chances grow from one uncapped rate, the
 * base plus a step for each earlier try, and part only in how they are raised and capped.
 */
#include "Classes/Scenes/Samuri/equip/Formula.h"

#include <algorithm>

#include "Classes/Scenes/Samuri/PackRules.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Text.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

constexpr double kGoldBonus = 0.1;

bool holds(const JsonValue& pack, const Formula::Material& material) {
    return std::ranges::any_of(pack.asObject(), [&](const auto& entry) {
        const JsonValue& stack = entry.second;
        return stack["iid"].asInt() == leadingInt(material.itemId) &&
               stack["num"].asInt() >= material.count && !isWorn(stack);
    });
}

}  // namespace

Formula Formula::withId(const std::string& id) {
    return Formula(getUnitByID(&DatModule::formualtion, id));
}

Formula::Formula(const JsonValue& row)
    : productId(row["newitemid"].asString()),
      cost(row["cost"].asString()),
      costType(row["costtype"].parseInt()),
      goldCost(row["costgold"].asString()),
      m_rate(row["rate"].parseDouble()),
      m_rateAdd(row["rateadd"].parseDouble()),
      m_rateTop(row["ratetop"].parseDouble()) {
    const std::vector<std::string> items = split(row["formulaitem"].asString(), ",");
    const std::vector<std::string> counts = split(row["formulacount"].asString(), ",");
    hasAllCounts = counts.size() >= items.size();
    // The two lists pair up by index. An item without a count gets 0, and hasAllCounts is then
    // false, which makes isHasFormulaonItem() refuse the formula whatever the pack holds.
    for (std::size_t i = 0; i < items.size(); ++i) {
        materials.push_back({items[i], i < counts.size() ? leadingInt(counts[i]) : 0});
    }
}

float Formula::coinRate(int tries) const {
    return std::min(uncappedRate(tries), static_cast<float>(m_rateTop));
}

// An uncapped rate of 30 becomes 2 * 0.3 + 0.1 = 0.7, so 70 percent; one of 60 would give 130 and
// is cut to 100. The row's own top rate limits coinRate() only.
float Formula::goldRate(int tries) const {
    const float doubled = 2 * (uncappedRate(tries) / 100);
    return std::min(static_cast<float>((doubled + kGoldBonus) * 100), 100.0f);
}

bool Formula::isHasFormulaonItem(const JsonValue& pack) const {
    return hasAllCounts &&
           std::ranges::all_of(materials, [&](const Material& material) { return holds(pack, material); });
}

std::string rateText(float percent) {
    return fmt::format("{}:{:g}%", getString("equip_hint_1"), percent);
}

}  // namespace tarvo
