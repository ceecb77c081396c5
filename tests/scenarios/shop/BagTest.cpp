/*
 * Plays the bag: using, selling, the tabs, long lists and a player at the server's bounds. A test
 * first writes its pack into the player's data and then opens the screen, which selects the first
 * stack shown. The keys given to the stacks set their order, and several tests choose keys to put
 * a stack first or last. The list makes cards for the rows in view alone, four to a row, so the
 * tests on long bags scroll before they look for a card.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "Classes/Constants/ResId.h"
#include "engine/core/Values.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

constexpr int kSuppliesTab = 1;
constexpr int kMaterialsTab = 2;
constexpr int kEquipmentTab = 3;
constexpr int kCoinPurse = 1101;
constexpr int kStoneChest = 1103;
constexpr int kIron = 4001;

JsonValue stack(int itemId, int count) {
    return JsonObject{{"iid", itemId}, {"num", count}, {"ie", 0}};
}

class Bag : public ShopScenario {
protected:
    // Replaces the whole pack, so nothing that the veteran owned before is left to disturb the
    // order or the counts.
    void openWith(const JsonValue& pack) {
        editPlayer([pack](JsonValue& player) { player["pack"] = pack; });
        open(LAYER_ID_PROP);
    }

    bool isEnabled(const char* button) const { return find<ControlButton>(button)->isEnabled(); }
};

TEST_F(Bag, UsingCountsDownAndThenSelectsTheStackBefore) {
    openWith(JsonObject{{"a", stack(kIron, 1)}, {"b", stack(1001, 1)}, {"c", stack(kCoinPurse, 2)}});
    // Iron has the first key and is selected on opening; being a material, it cannot be used.
    EXPECT_FALSE(isEnabled("#m_usePropsBtn"));
    const int coins = user("coin");
    pick(kCoinPurse);
    tap("#m_usePropsBtn");
    EXPECT_TRUE(isShown(showing(itemName(kCoinPurse) + "*1")));
    // The second use takes the last purse and its card, and the selection falls back to the bun
    // under key "b". The 10000 coins are for both purses.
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
    // A selection kept by place would now point at one of the gems, which have moved in ahead of
    // the chest.
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(kStoneChest));
    EXPECT_TRUE(isShown(showing(itemName(kStoneChest) + "*1")));
    for (const int gem : {3011, 3021, 3031, 3041}) EXPECT_NE(cardOf(gem), nullptr) << gem;
    expectInStep();
}

TEST_F(Bag, RestoredStaminaLightsUpItsBar) {
    openWith(JsonObject{{"a", stack(1001, 1)}});
    const Node* gauge = find("#m_progressSPBar");
    // Counted before the use, and compared on the same node after it, so the bar has to be updated
    // in place and not built anew.
    const std::size_t parts = gauge->children().size();
    tap("#m_usePropsBtn");
    EXPECT_EQ(gauge->children().size(), parts + 1);
    expectInStep();
}

TEST_F(Bag, SellingNeverMovesOnToAStackThatTheTabDoesNotShow) {
    openWith(JsonObject{{"a", stack(1001, 1)}, {"b", stack(kIron, 20)}});
    const int coins = user("coin");
    openTab(kMaterialsTab);
    // 20 iron at 50 each.
    EXPECT_EQ(textOf("#m_SellPrice"), "1000");
    tap("#m_sellPropsBtn");
    // The tab is empty by now, so this second tap must send nothing. The bun still in the bag is
    // on another tab and must be neither selected nor sold.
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
                      // Puts 5 of the 20 iron back into the reply, so the card must show 5 and the
                      // price 5 times 50, or 250.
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
    // The keys ran the other way for the types, so the order comes from the item ids. Iron belongs
    // to another tab, and the last card is the unused fourth place of the row.
    EXPECT_THAT(shown, testing::ElementsAre("1001", "2001", "3011", ""));
}

TEST_F(Bag, AHugeStackShowsItsTruePrice) {
    // At 3000 each, two million make 6,000,000,000, more than a 32-bit integer can hold.
    openWith(JsonObject{{"a", stack(4007, 2'000'000)}});
    EXPECT_EQ(textOf("#m_SellPrice"), "6000000000");
}

TEST_F(Bag, RowsFarDownAreFilledWhenScrolledToAndStayInViewAfterAUse) {
    JsonValue pack = JsonObject{{"z", stack(kCoinPurse, 2)}};
    // 24 stacks of swords, "a" to "x", fill six rows, and the purse under "z" begins the seventh,
    // out of view on opening.
    for (char key = 'a'; key < 'y'; ++key) pack[std::string(1, key)] = stack(5001, 1);
    openWith(pack);
    const Rect list = find("#m_ListPane")->boundsInWorld();
    for (int swipe = 0; swipe < 3; ++swipe) {
        drag(Point{list.minX() + 5, list.minY() + 10}, Point{list.minX() + 5, list.maxY() - 10});
        // Lets the list come to rest before the next swipe.
        wait(1);
    }
    pick(kCoinPurse);
    tap("#m_usePropsBtn");
    // Picks again without scrolling, which fails if the use has sent the list back to its top.
    pick(kCoinPurse);
    EXPECT_EQ(owned(kCoinPurse), 1);
}

// The cards in view, by their places in the tab.
std::map<int, ItemCard*> cardsByPlace(const std::vector<ItemCard*>& cards) {
    std::map<int, ItemCard*> places;
    for (ItemCard* card : cards) {
        // A card for an empty place has no user object and is left out. The map sorts by place, so
        // its first entry is the topmost card's.
        if (card->photo()->userObject()) places[intOf(card->photo()->userObject())] = card;
    }
    return places;
}

TEST_F(Bag, AFullBagMakesOnlyTheRowsInViewAndASweepSeesEachStackOnceWithItsMark) {
    editPlayer([](JsonValue& player) { fillBag(player); });
    // Counted once the player's data is filled, so that the difference is what opening the screen
    // makes.
    const int objects = Object::liveCount();
    open(LAYER_ID_PROP);
    // A holder for every row made some 2,500.
    EXPECT_LT(Object::liveCount() - objects, 300);
    EXPECT_LE(findAll("ItemCard").size(), 12u);

    auto* list = find<TableView>("#m_ListPane TableView");
    // The row of places 2,800 to 2,803 at the top of the view.
    constexpr float kRowHeight = 144;
    // minOffset is the top of the list and the offset grows on the way down; 700 rows of four end
    // at place 2,799.
    list->setContentOffset({0, list->minOffset().y + 700 * kRowHeight});
    frame();
    // Bound by copy, because the map is a temporary that is gone after this statement.
    const auto [place, card] = *cardsByPlace(findAll<ItemCard>("ItemCard")).begin();
    ASSERT_EQ(place, 2'800);
    tap(card->photo());

    std::set<int> seen;
    // Less than the view's height, so that no row is skipped.
    constexpr float kStep = 300;
    // The last step is cut to the end of the list. std::min then yields that very value, so the
    // equality test that ends the loop holds exactly.
    for (float y = list->minOffset().y;; y = std::min(y + kStep, list->maxOffset().y)) {
        list->setContentOffset({0, y});
        frame();
        for (const auto& [shown, each] : cardsByPlace(findAll<ItemCard>("ItemCard"))) {
            // Cards serve other rows as the list scrolls, so the mark must show on the card of the
            // tapped place and on no other. Both sides are true where there is no mark and none is
            // due.
            EXPECT_EQ(drive::Selector("#m_SelectedSpr").matchesIn(each).empty(), shown != place) << shown;
            seen.insert(shown);
        }
        if (y == list->maxOffset().y) break;
    }
    EXPECT_EQ(seen.size(), 5'000u);
    // Places count from 0, so 5,000 different ones ending at 4,999 leave no gap.
    EXPECT_EQ(*seen.rbegin(), 4'999);
}

TEST_F(Bag, TheEmptyPlacesOfAShortLastRowShowNothingAndTakeNoTap) {
    JsonValue pack = JsonObject{{"z", stack(kCoinPurse, 2)}};
    // 12 swords, "a" to "l", fill three rows, and the purse stands alone in the fourth beside
    // three empty places.
    for (char key = 'a'; key < 'm'; ++key) pack[std::string(1, key)] = stack(5001, 1);
    openWith(pack);
    auto* list = find<TableView>("#m_ListPane TableView");
    list->setContentOffset(list->maxOffset());
    frame();
    pick(kCoinPurse);

    std::vector<ItemCard*> empty;
    for (ItemCard* card : findAll<ItemCard>("ItemCard")) {
        if (!card->photo()->userObject()) empty.push_back(card);
    }
    ASSERT_EQ(empty.size(), 3u);
    for (ItemCard* card : empty) {
        EXPECT_EQ(card->getItemIID(), "");
        // The purse was picked before, so a tap that an empty place took would change the title or
        // the button checked below.
        tap(card->photo());
    }
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(kCoinPurse));
    EXPECT_TRUE(isEnabled("#m_usePropsBtn"));
}

// The server holds the pack to 5,000 stacks, the reward box to 8,000 entries and the roster to 2,050, all far
// under what the game refuses at login; a player with all three full still comes in, and can make room.
TEST_F(Bag, APlayerAtEveryBoundEntersAndSellsButBuysNothingNew) {
    editPlayer([](JsonValue& player) {
        JsonValue& pack = player["pack"];
        // Counts the stacks that the veteran has already, so the pack ends at exactly 5,000.
        for (int i = 0; pack.size() < 5'000; ++i) pack[fmt::format("p{:05}", i)] = stack(5002, 1);
        for (int i = 0; i < 8'000; ++i)
            player["tmppack"][fmt::format("b{:05}", i)] = JsonObject{{"iid", 1001}, {"num", 1}};
        JsonValue& roster = player["samurai"];
        // A copy, so that setting its status leaves the first general as it was.
        JsonValue spare = roster.asObject().begin()->second;
        spare["status"] = 0;
        for (int i = 0; roster.size() < 2'050; ++i) roster[fmt::format("g{:05}", i)] = spare;
        player["user"]["samurai_max"] = 2'050;
    });
    // Makes sure that login has kept all three at their bounds before anything is tried.
    ASSERT_EQ(data("pack").size(), 5'000U);
    ASSERT_EQ(data("tmppack").size(), 8'000U);
    ASSERT_EQ(data("samurai").size(), 2'050U);

    open(LAYER_ID_SHOP);
    openTab(RES_ID_COIN);
    const int coins = user("coin");
    const int swords = owned(5001);
    pick(5001);
    tap("#m_chargeBtn");
    // The refusal must cost nothing: coins and swords are both compared with what they were.
    EXPECT_EQ(alertText(), text("error_10011"));
    tap("NUIAlert ControlButton");
    EXPECT_EQ(user("coin"), coins);
    EXPECT_EQ(owned(5001), swords);

    open(LAYER_ID_PROP);
    openTab(kEquipmentTab);
    pick(5001);
    tap("#m_sellPropsBtn");
    // Selling removes one whole stack and so frees a place.
    EXPECT_EQ(data("pack").size(), 4'999U);
    EXPECT_GT(user("coin"), coins);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
