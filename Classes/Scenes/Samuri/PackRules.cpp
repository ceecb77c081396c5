#include "Classes/Scenes/Samuri/PackRules.h"

#include <algorithm>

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
    std::vector<std::string> keys;
    for (const auto& [key, stack] : pack.asObject()) {
        if (itemRowOf(stack)["type"].parseInt() == kEquipmentType) keys.push_back(key);
    }
    const auto rarity = [&](const std::string& key) { return itemRowOf(pack[key])["rare"].parseInt(); };
    const auto compareEquipRareDesc = [&](const auto& a, const auto& b) { return rarity(a) > rarity(b); };
    std::stable_sort(keys.begin(), keys.end(), compareEquipRareDesc);
    return keys;
}

}  // namespace tarvo
