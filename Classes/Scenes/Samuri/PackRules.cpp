/*
 * Picks stacks out of the pack by joining each one, through its "iid", with the item tables. The
 * results are keys rather than stacks, so a caller looks each one up in the pack again.
 */
#include "Classes/Scenes/Samuri/PackRules.h"

#include <algorithm>
#include <utility>

#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {
namespace {

constexpr int kEquipmentType = 7;

}  // namespace

const JsonValue& itemRowOf(const JsonValue& stack) {
    return getUnitByID(&DatModule::itembase, stack["iid"].asInt());
}

bool isWorn(const JsonValue& stack) {
    return stack["ie"].asInt() == 1;
}

std::vector<std::string> stoneStacks(const JsonValue& pack, int stoneType) {
    const JsonObject& stacks = pack.asObject();
    std::vector<std::string> keys;
    // The result follows the order of the table's comma-separated ids, not that of the pack. An id
    // the pack does not hold adds nothing, so the list can be shorter than the table's or empty.
    for (const std::string& id :
         split(getUnitByID(&DatModule::gstone, stoneType)["itemid"].asString(), ",")) {
        const auto found = std::find_if(stacks.begin(), stacks.end(), [&](const auto& stack) {
            return stringForInt(stack.second["iid"].asInt()) == id;
        });
        if (found != stacks.end()) keys.push_back(found->first);
    }
    return keys;
}

std::vector<std::string> equipmentStacks(const JsonValue& pack) {
    // Each stack's rarity is read once, since a full bag has thousands.
    std::vector<std::pair<int, std::string>> rarities;
    for (const auto& [key, stack] : pack.asObject()) {
        const JsonValue& item = itemRowOf(stack);
        if (item["type"].parseInt() == kEquipmentType) rarities.emplace_back(item["rare"].parseInt(), key);
    }
    const auto compareEquipRareDesc = [](const auto& a, const auto& b) { return a.first > b.first; };
    // A stable sort keeps stacks of equal rarity in pack order: rarities 2, 5, 2 under keys a, b,
    // c give b, a, c.
    std::stable_sort(rarities.begin(), rarities.end(), compareEquipRareDesc);
    std::vector<std::string> keys;
    keys.reserve(rarities.size());
    for (auto& [rarity, key] : rarities) keys.push_back(std::move(key));
    return keys;
}

}  // namespace tarvo
