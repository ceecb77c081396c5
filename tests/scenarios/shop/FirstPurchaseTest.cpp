// A first purchase by a player whose reward box is at the end of the reserve that the server keeps for gifts.
#include <fmt/core.h>

#include "Classes/Constants/ResId.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

using drive::ChannelAnswer;
using testing::ElementsAre;

constexpr int kSixtyGold = 7001;
constexpr int kBun = 1001;
constexpr double kAllPolls = 16;

class FirstPurchase : public ShopScenario {
protected:
    // Buns under keys that sort after the server's own, so that what arrives stands first in the box.
    void fillBox(int entries) {
        editPlayer([entries](JsonValue& player) {
            player["user"]["is_buy_gold"] = 0;
            JsonValue& box = player["tmppack"];
            box = JsonObject();
            for (int i = 0; i < entries; ++i) box[fmt::format("b{:05}", i)] = JsonObject{{"iid", kBun}, {"num", 1}};
        });
    }

    int waiting(int itemId) const {
        const JsonValue box = data("tmppack");
        int count = 0;
        for (const auto& [key, entry] : box.asObject())
            count += entry["iid"] == itemId ? entry["num"].asInt() : 0;
        return count;
    }

    std::vector<std::string> firstRows(std::size_t rows) const {
        std::vector<std::string> items;
        for (ItemCard* card : findAll<ItemCard>("UIRewardBox ItemCard")) {
            if (items.size() == rows) break;
            items.push_back(card->getItemIID());
        }
        return items;
    }
};

// The bonus is a general, a seal, three tallies and 50,000 coins. The coins that find the reserve used up are
// credited at once; the items each take an entry of their own, since none of their kind waits.
TEST_F(FirstPurchase, AtTheEndOfTheBoxsReserveAllFourGiftsAreKept) {
    for (const int entries : {7'999, 8'000}) {
        fillBox(entries);
        ASSERT_EQ(data("tmppack").size(), static_cast<std::size_t>(entries));
        const int gold = user("gold");
        const int coins = user("coin");
        EXPECT_TRUE(isShown("#m_firstPurchurse"));
        open(LAYER_ID_SHOP);
        pick(kSixtyGold);
        tap("#m_chargeBtn");
        answerChannel(ChannelAnswer::Pay);
        wait(kAllPolls);

        EXPECT_EQ(alertText(), "") << entries;
        EXPECT_EQ(user("gold"), gold + 60) << entries;
        EXPECT_EQ(user("coin"), coins + 50'000) << entries;
        EXPECT_EQ(textOf("MainTop #m_pCoin"), std::to_string(coins + 50'000)) << entries;
        EXPECT_EQ(data("tmppack").size(), static_cast<std::size_t>(entries) + 3) << entries;
        EXPECT_EQ(waiting(RES_ID_COIN), 0) << entries;
        EXPECT_EQ(waiting(402), 1) << entries;
        EXPECT_EQ(waiting(5006), 1) << entries;
        EXPECT_EQ(waiting(2002), 3) << entries;

        open(LAYER_ID_MAIN);
        EXPECT_FALSE(isShown("#m_firstPurchurse")) << entries;
        tap("#m_rewardBoxBtn");
        EXPECT_THAT(firstRows(3), ElementsAre("402", "5006", "2002")) << entries;
        tap("UIRewardBox #m_RewardListPane ControlButton");
        EXPECT_EQ(data("tmppack").size(), static_cast<std::size_t>(entries) + 2) << entries;
        EXPECT_EQ(waiting(402), 0) << entries;
        expectInStep();
    }
}

}  // namespace
}  // namespace tarvo
