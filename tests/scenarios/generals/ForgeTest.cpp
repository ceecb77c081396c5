/*
 * Checks the forge from two sides: the arithmetic of a Formula on small hand-made tables, and the
 * equipment screen as a player uses it. The screen tests first set which formulas the player knows
 * and how often each was tried, since the tries decide the chance shown and rolled. They then
 * forge and compare the pack, the coins or gold and the label with the values from before.
 */
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/Samuri/equip/Formula.h"
#include "engine/widgets/ControlButton.h"
#include "tests/scenarios/generals/GeneralsScreen.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

class Smithy : public GeneralsScreen {
protected:
    // Adds up all stacks of the item, as one item may lie in the pack under several keys.
    int count(int itemId) const {
        int total = 0;
        const JsonValue pack = data("pack");
        for (const auto& [key, stack] : pack.asObject())
            total += stack["iid"] == itemId ? stack["num"].asInt() : 0;
        return total;
    }
    // Leaves the player only that formula, after so many tries.
    void openKnowing(const char* formulaId, int tries) {
        // Replaces the whole branch, so the formula given is the one on show when the screen
        // opens.
        editPlayer([=](JsonValue& player) { player["skill_formulation"] = JsonObject{{formulaId, tries}}; });
        open(LAYER_ID_EQUIP);
    }
    bool canForge() const { return find<ControlButton>("#m_coinSynBtn")->isEnabled(); }
    static std::string rate(const char* percent) { return text("equip_hint_1") + ":" + percent; }
};

// A pack entry; a value other than 0 for worn fills the "ie" member, which keeps the stack from
// being used as material.
JsonValue stack(int itemId, int count, int worn = 0) {
    return JsonObject{{"iid", itemId}, {"num", count}, {"ie", worn}};
}

TEST(Formula, PracticeRaisesTheRateAndGoldIgnoresItsCeiling) {
    const Formula formula(JsonObject{{"rate", "30"}, {"rateadd", "5"}, {"ratetop", "35"}});
    // Two tries make 30 + 2 * 5 = 40, which the ceiling cuts to 35. Gold starts from the uncut 40
    // and reaches 90; with six tries the sum would pass 100, where it stops.
    EXPECT_FLOAT_EQ(formula.coinRate(2), 35);
    EXPECT_FLOAT_EQ(formula.goldRate(2), 90);
    EXPECT_FLOAT_EQ(formula.goldRate(6), 100);
}

TEST(Formula, EachMaterialNeedsOneUnwornStackAndACount) {
    const auto supplied = [](const char* items, const char* counts) {
        const JsonValue pack = JsonObject{{"a", stack(1, 3)}, {"b", stack(1, 2)}, {"c", stack(2, 1, 1)}};
        return Formula(JsonObject{{"formulaitem", items}, {"formulacount", counts}}).isHasFormulaonItem(pack);
    };
    EXPECT_TRUE(supplied("1", "3"));
    // The stacks hold 3 and 2, which is 5 together, but no single stack has 5.
    EXPECT_FALSE(supplied("1", "5"));
    EXPECT_FALSE(supplied("2", "1"));
    // The first three entries are met and the last is not in the pack, so every entry in the list
    // counts.
    EXPECT_FALSE(supplied("1,1,1,9", "1,1,1,1"));
    // The second material has no count to go with it.
    EXPECT_FALSE(supplied("1,1", "1"));
}

TEST_F(Smithy, CoinsAndMaterialsBecomeEquipment) {
    openKnowing("101", 4);
    // At 100% the roll cannot be lost, so the numbers below are fixed.
    EXPECT_EQ(textOf("#m_ItemRate"), rate("100%"));
    const int coins = data("user.coin").asInt();
    tap("#m_coinSynBtn");
    EXPECT_NE(find("#m_ListPane ItemCard@4")->childByTag(Tag::Effect), nullptr);
    EXPECT_EQ(count(5001), 2);
    EXPECT_EQ(count(4001), 17);
    EXPECT_EQ(data("user.coin"), coins - 500);
    expectKept();
}

TEST_F(Smithy, GoldIsSpentOnlyAfterAskingEvenIfTheScreenHasGone) {
    open(LAYER_ID_EQUIP);
    tap("#m_ListPane @102 @5");
    EXPECT_EQ(textOf("#m_ItemTitle"), text("item_name_5002"));
    const int gold = data("user.gold").asInt();
    tap("#m_goldSynBtn");
    tap("#m_cancelBtn");
    EXPECT_TRUE(traffic.calls("pack.compose").empty());

    tap("#m_goldSynBtn");
    EXPECT_EQ(textOf("#m_rate"), rate("100%"));
    // Swaps the screen underneath while the question is still open; the answer has to work without
    // the screen that asked.
    GameManager::sharedGameManager().runLayerWithID(LAYER_ID_SAMURILIST);
    tap("#m_okBtn");
    EXPECT_FALSE(isShown("UIEquipGoldConfirmAlert"));
    EXPECT_EQ(count(5002), 1);
    EXPECT_EQ(data("user.gold"), gold - 5);
    expectKept();
}

TEST_F(Smithy, ALostRollCostsTheMaterialsAndCountsAsPractice) {
    openKnowing("105", -10);  // which brings the chance down to nothing
    tap("#m_coinSynBtn");
    EXPECT_EQ(alertText(), text("error_40305"));
    EXPECT_EQ(count(5005), 1);
    EXPECT_EQ(count(4004), 2);
    tap("NUIAlert ControlButton");
    // The lost try moved the count from -10 to -9, and that one step lifts the chance from nothing
    // to 4%.
    EXPECT_EQ(textOf("#m_ItemRate"), rate("4%"));
    EXPECT_FALSE(canForge());
    // The list is drawn again and must show the new count, not the one it was opened with.
    tap("#onShowTypeList");
    EXPECT_EQ(textOf("#m_ItemRate"), rate("4%"));
    expectKept();
}

TEST_F(Smithy, AFullBagIsToldSoBeforeAnythingIsSpentOrRolled) {
    editPlayer([](JsonValue& player) {
        for (const int material : {4001, 4002, 4003})
            player["pack"][fmt::format("m{}", material)] = stack(material, 40);
        // Runs after the materials are added, so they take up room in the bag that it fills.
        fillBag(player);
        player["skill_formulation"] = JsonObject{{"101", -10}};  // a chance of 30 in 100
    });
    open(LAYER_ID_EQUIP);
    // With the button off, the taps below would prove nothing.
    ASSERT_TRUE(canForge());
    const JsonValue before = data();
    // Were the roll made first, a lost one would give another alert. Eight bag alerts in a row
    // would then have a chance of 0.3 to the eighth power, less than 1 in 10000.
    for (int press = 0; press < 8; ++press) {
        tap("#m_coinSynBtn");
        expectAlert("error_10011");
    }
    EXPECT_EQ(find("#m_ListPane ItemCard@4")->childByTag(Tag::Effect), nullptr);
    EXPECT_EQ(data("user.coin"), before["user"]["coin"]);
    EXPECT_EQ(data("pack"), before["pack"]);
    EXPECT_EQ(data("skill_formulation"), before["skill_formulation"]);
    expectKept();
}

TEST_F(Smithy, WithoutFormulasNothingCanBeForged) {
    editPlayer([](JsonValue& player) { player["skill_formulation"] = JsonObject{}; });
    open(LAYER_ID_EQUIP);
    EXPECT_FALSE(canForge());
    EXPECT_TRUE(isShown("#m_noFormulas"));
}

}  // namespace
}  // namespace tarvo
