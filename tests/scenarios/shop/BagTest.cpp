#include "engine/widgets/ControlButton.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

constexpr int kSuppliesTab = 1;
constexpr int kMaterialsTab = 2;
constexpr int kCoinPurse = 1101;
constexpr int kStoneChest = 1103;
constexpr int kIron = 4001;

JsonValue stack(int itemId, int count) {
    return JsonObject{{"iid", itemId}, {"num", count}, {"ie", 0}};
}

class Bag : public ShopScenario {
protected:
    void openWith(const JsonValue& pack) {
        editPlayer([pack](JsonValue& player) { player["pack"] = pack; });
        open(LAYER_ID_PROP);
    }

    bool isEnabled(const char* button) const { return find<ControlButton>(button)->isEnabled(); }
};

TEST_F(Bag, UsingCountsDownAndThenSelectsTheStackBefore) {
    openWith(JsonObject{{"a", stack(kIron, 1)}, {"b", stack(1001, 1)}, {"c", stack(kCoinPurse, 2)}});
    EXPECT_FALSE(isEnabled("#m_usePropsBtn"));
    const int coins = user("coin");
    pick(kCoinPurse);
    tap("#m_usePropsBtn");
    EXPECT_TRUE(isShown(showing(itemName(kCoinPurse) + "*1")));
    tap("#m_usePropsBtn");
    EXPECT_EQ(cardOf(kCoinPurse), nullptr);
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(1001));
    EXPECT_EQ(user("coin"), coins + 10000);
    expectInStep();
}

// What the chest held comes as new stacks, whose uids stand before the chest's in the reply.
TEST_F(Bag, AnOpenedChestStaysSelectedBesideWhatItHeld) {
    openWith(JsonObject{{"zz", stack(kStoneChest, 2)}});
    tap("#m_usePropsBtn");
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(kStoneChest));
    EXPECT_TRUE(isShown(showing(itemName(kStoneChest) + "*1")));
    for (const int gem : {3011, 3021, 3031, 3041}) EXPECT_NE(cardOf(gem), nullptr) << gem;
    expectInStep();
}

TEST_F(Bag, RestoredStaminaLightsUpItsBar) {
    openWith(JsonObject{{"a", stack(1001, 1)}});
    const Node* gauge = find("#m_progressSPBar");
    const std::size_t parts = gauge->children().size();
    tap("#m_usePropsBtn");
    EXPECT_EQ(gauge->children().size(), parts + 1);
    expectInStep();
}

TEST_F(Bag, SellingNeverMovesOnToAStackThatTheTabDoesNotShow) {
    openWith(JsonObject{{"a", stack(1001, 1)}, {"b", stack(kIron, 20)}});
    const int coins = user("coin");
    openTab(kMaterialsTab);
    EXPECT_EQ(textOf("#m_SellPrice"), "1000");
    tap("#m_sellPropsBtn");
    tap("#m_sellPropsBtn");
    EXPECT_EQ(traffic.calls("pack.sell").size(), 1U);
    EXPECT_TRUE(isShown("#m_emptyHint"));
    EXPECT_EQ(user("coin"), coins + 1000);
    EXPECT_EQ(owned(1001), 1);
    expectInStep();
}

// The server sells whole stacks; a reply that leaves part of one is shown as it stands.
TEST_F(Bag, AStackSoldInPartShowsWhatIsLeft) {
    openWith(JsonObject{{"a", stack(kIron, 20)}});
    traffic.spoil("pack.sell", editResponse([](JsonValue& response) {
                      response["base_data"]["pack"]["a"] = stack(kIron, 5);
                  }));
    tap("#m_sellPropsBtn");
    EXPECT_TRUE(isShown(showing(itemName(kIron) + "*5")));
    EXPECT_EQ(textOf("#m_SellPrice"), "250");
}

TEST_F(Bag, ATabListsItsTypesInTurn) {
    openWith(JsonObject{
        {"a", stack(3011, 1)}, {"b", stack(2001, 1)}, {"c", stack(kIron, 1)}, {"d", stack(1001, 1)}});
    openTab(kSuppliesTab);
    std::vector<std::string> shown;
    for (const ItemCard* card : findAll<ItemCard>("ItemCard")) shown.push_back(card->getItemIID());
    EXPECT_THAT(shown, testing::ElementsAre("1001", "2001", "3011", ""));
}

TEST_F(Bag, AHugeStackShowsItsTruePrice) {
    openWith(JsonObject{{"a", stack(4007, 2'000'000)}});
    EXPECT_EQ(textOf("#m_SellPrice"), "6000000000");
}

TEST_F(Bag, RowsFarDownAreFilledWhenScrolledToAndStayInViewAfterAUse) {
    JsonValue pack = JsonObject{{"z", stack(kCoinPurse, 2)}};
    for (char key = 'a'; key < 'y'; ++key) pack[std::string(1, key)] = stack(5001, 1);
    openWith(pack);
    const Rect list = find("#m_ListPane")->boundsInWorld();
    for (int swipe = 0; swipe < 3; ++swipe) {
        drag(Point{list.minX() + 5, list.minY() + 10}, Point{list.minX() + 5, list.maxY() - 10});
        wait(1);
    }
    pick(kCoinPurse);
    tap("#m_usePropsBtn");
    pick(kCoinPurse);
    EXPECT_EQ(owned(kCoinPurse), 1);
}

}  // namespace
}  // namespace tarvo
