// The veteran at the hub, with the steps that the tests of the shop and the bag share.
#pragma once

#include "Classes/Model/ItemCard.h"
#include "tests/support/Scenario.h"

namespace tarvo {

class ShopScenario : public Veteran {
protected:
    void openTab(int tag) { tap("#onShowTypeList@" + std::to_string(tag)); }

    // Null when no row that has been in view holds that item.
    ItemCard* cardOf(int itemId) const {
        for (ItemCard* card : findAll<ItemCard>("ItemCard")) {
            if (card->getItemIID() == std::to_string(itemId)) return card;
        }
        return nullptr;
    }

    void pick(int itemId) {
        ASSERT_NE(cardOf(itemId), nullptr) << itemId;
        tap(cardOf(itemId)->photo());
        ASSERT_EQ(textOf("#m_ItemTitle"), itemName(itemId));
    }

    static std::string itemName(int itemId) { return text("item_name_" + std::to_string(itemId)); }
    int user(const std::string& key) const { return data("user." + key).asInt(); }

    int owned(int itemId) const {
        const JsonValue pack = data("pack");
        int count = 0;
        for (const auto& [uid, stack] : pack.asObject()) {
            count += stack["iid"] == itemId ? stack["num"].asInt() : 0;
        }
        return count;
    }
};

}  // namespace tarvo
