/*
 * Follows the veteran's gifts from the title on: the login calendar, the reward box, the VIP panel
 * and the two offers that lead to the shop. Most cases set the player's data, enter the hub and
 * then compare what the screens show with the data the game holds. The box is tried small, where
 * entries are claimed to the last, and with 8000 entries, where only the rows in view may exist.
 */
#include "Classes/Constants/Tag.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Files.h"
#include "engine/core/Values.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr int kDay = 24 * 60 * 60;
// A tap here falls outside the panels and closes the box or the VIP panel opened from the hub.
constexpr Point kCorner{950, 630};

class Gifts : public VeteranAtTitle {
protected:
    void enterWithBox(int vip) {
        // The player is edited before enter(), so the hub already meets the box and its two
        // entries.
        editPlayer([vip](JsonValue& player) {
            player["user"]["vip"] = vip;
            player["tmppack"] = JsonObject{{"1", JsonObject{{"iid", 900002}, {"num", 70}}},
                                           {"2", JsonObject{{"iid", 501}, {"num", 1}}}};
        });
        enter();
    }

    std::size_t boxRows() const { return findAll("UIRewardBox ItemCard").size(); }
    std::vector<ControlButton*> claimButtons() const {
        return findAll<ControlButton>("#m_RewardListPane ControlButton");
    }
    // Each claim button carries the key of its box entry, which tells the rows apart whatever
    // their items.
    static std::string keyOf(const ControlButton* button) { return tarvo::textOf(button->userObject()); }
};

// By their texts "10" comes first and "9" last, with the keys from 100000 up between them.
JsonObject boxOf(int entries) {
    JsonObject box{{"9", JsonObject{{"iid", 1001}, {"num", 9}}},
                   {"10", JsonObject{{"iid", 501}, {"num", 1}}}};
    // The count includes the two entries above, so it must be at least 2. With 8000 the loop adds
    // 7998, keys 100000 to 107997, all of six digits so that their order as text is their order as
    // numbers.
    for (int i = 0; i < entries - 2; ++i) {
        // Key 100000 holds a single 900001, which is worth one coin when it is claimed below.
        box[std::to_string(100'000 + i)] = JsonObject{{"iid", i % 2 ? 900002 : 900001}, {"num", 1 + i % 9}};
    }
    return box;
}

TEST_F(Gifts, TheCalendarGreetsTheFirstLoginOfEachDay) {
    enter();
    // The second login comes a day later, so the effect is looked for on the second card, index 1.
    // The way in is tapped by hand to stop at the calendar.
    skip(kDay);
    launch();
    until("SelectServerLayer");
    tap("SelectServerItem #m_SelectBtn");
    tap("SelectServerLayer #m_ConfirmBtn");
    until("UIAnoncement");
    tap("UIAnoncement #m_closeBtn");
    EXPECT_NE(find("HUDDailyReward ItemCard[1]")->childByTag(Tag::Effect), nullptr);
    tap("HUDDailyReward #m_ConfirmBtn");
    open(LAYER_ID_DAILYREWARD);
    // Opened from the menu, the calendar has no button to confirm.
    EXPECT_FALSE(isShown("HUDDailyReward #m_ConfirmBtn"));
    EXPECT_EQ(findAll("#m_ItemPane ItemCard").size(), 31u);

    tap("#m_vipShowBtn");
    EXPECT_TRUE(isShown("VIPLayer"));
    open(LAYER_ID_MAIN);
    EXPECT_FALSE(isShown("HUDDailyReward"));
    expectInStep();
}

TEST_F(Gifts, ADayWithoutAGiftIsAnEmptyCard) {
    enter();
    const std::string file = getUpgradablePathFromRelativePath("json/dailygift.json");
    JsonValue gifts = JsonValue::parse(readFile(file).value_or("")).value_or(JsonValue());
    ASSERT_EQ(gifts["base"]["base"].size(), 31u);
    // Gifts 0 to 29 remain: day 30 reads index 29, and day 31 finds none.
    gifts["base"]["base"].makeArray().pop_back();
    writeFileAtomically(file, gifts.toCompact(), FileAccess::Everyone, FileSync::Unsynced);

    open(LAYER_ID_DAILYREWARD);
    EXPECT_EQ(find<ItemCard>("#m_ItemPane @31")->getItemIID(), "");
    EXPECT_EQ(find<ItemCard>("#m_ItemPane @30")->getItemIID(),
              gifts["base"]["base"][29]["itemid"].asString());
}

TEST_F(Gifts, TheBoxIsEmptiedOneByOneAndKeepsWhatArrivesMeanwhile) {
    enterWithBox(102);
    const int gold = data("user.gold").asInt();
    tap("#m_rewardBoxBtn");
    // VIP 102 may not take all at once; the case with 103 does.
    EXPECT_FALSE(find<ControlButton>("#m_AllReceiveItemBtn")->isEnabled());

    // The third entry reaches the server while the open box shows two. The first claim therefore
    // leaves 2 - 1 + 1 = 2 rows, not 1.
    server().editPlayer(uid(), [](JsonValue& player) {
        player["tmppack"]["3"] = JsonObject{{"iid", 1001}, {"num", 2}};
    });
    for (const std::size_t left : {2u, 1u, 0u}) {
        tap("#m_RewardListPane ControlButton");
        EXPECT_EQ(boxRows(), left);
    }
    // The 70 gold come from the entry with 900002.
    EXPECT_EQ(data("user.gold"), gold + 70);
    EXPECT_FALSE(isShown("#m_rewardBoxBtn"));
    tap(kCorner);
    EXPECT_FALSE(isShown("UIRewardBox"));
    expectInStep();
}

TEST_F(Gifts, AFullBoxMakesOnlyTheRowsInViewAndAClaimChangesOnlyTheRowsBelowIt) {
    editPlayer([](JsonValue& player) { player["tmppack"] = boxOf(8'000); });
    enter();
    tap("#m_rewardBoxBtn");
    const std::vector<ControlButton*> before = claimButtons();
    ASSERT_GE(before.size(), 4u);
    EXPECT_LE(before.size(), 5u);
    EXPECT_EQ(keyOf(before[0]), "10");
    EXPECT_EQ(keyOf(before[1]), "100000");
    // Both references keep their nodes alive, so equal addresses after the claim prove that the
    // row above was kept and not built again at the same place.
    const Ref<ControlButton> above = before[0];
    const Ref<Node> aboveRow = above->parent();
    // Once the second row is claimed, the third must move up into its place.
    const std::string next = keyOf(before[2]);

    const int coins = data("user.coin").asInt();
    tap(before[1]);
    EXPECT_EQ(data("user.coin"), coins + 1);
    EXPECT_EQ(data("tmppack").size(), 7'999u);
    const std::vector<ControlButton*> after = claimButtons();
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], above.get());
    EXPECT_EQ(after[0]->parent(), aboveRow.get());
    EXPECT_EQ(keyOf(after[0]), "10");
    EXPECT_EQ(keyOf(after[1]), next);

    auto* table = find<TableView>("#m_RewardListPane TableView");
    // At the far end the last row must be key 9, which sorts after every key that begins with 1.
    table->setContentOffset(table->maxOffset());
    frame();
    EXPECT_EQ(keyOf(claimButtons().back()), "9");
    EXPECT_EQ(textOf(claimButtons().back()->parent()->childByTag(3)), "9");
    expectInStep();
}

TEST_F(Gifts, AsAMenuScreenTheBoxStaysOpenAndAVipTakesAll) {
    enterWithBox(103);
    open(LAYER_ID_REWARDBOX);
    // The tap beside the box would close it if it had been opened from the hub. As a menu screen
    // it must stay for the next taps.
    tap(Point{5, 320});
    tap("#m_AllReceiveSamuriBtn");
    // The first button takes only one of the two entries; the other is left for the second button.
    EXPECT_EQ(boxRows(), 1u);
    tap("#m_AllReceiveItemBtn");
    EXPECT_EQ(boxRows(), 0u);
    tap("#m_vipShowBtn");
    EXPECT_TRUE(isShown("VIPLayer"));
    expectInStep();
}

TEST_F(Gifts, TheVipPanelShowsTheWayToTheNextLevel) {
    struct Case {
        int vip;
        const char* numbers;
        float percentage;
        bool hasNext;
    };
    enter();
    // The bar shows gold bought over the goal: 150/300 is 50 and 150/8000 is 1.875, while 150/60
    // would be 250 and is held at 100. Level 105 has no next one, yet still shows numbers.
    for (const Case& shown : {Case{101, "150/300", 50, true}, Case{105, "150/8000", 1.875f, false},
                              Case{7, "150/60", 100, true}}) {
        editPlayer([shown](JsonValue& player) {
            player["user"]["vip"] = shown.vip;
            player["user"]["gold_buy"] = 150;
        });
        tap("#m_vipShowBtn");
        EXPECT_EQ(textOf("#m_goldBought"), shown.numbers);
        EXPECT_FLOAT_EQ(find<ProgressBar>("VIPLayer ProgressBar")->percentage(), shown.percentage);
        EXPECT_EQ(isShown(showing(text("vip_str_3"))), shown.hasNext);
        tap(kCorner);
        // The opener must work again after the panel closes, as the next round taps it.
        EXPECT_TRUE(find<ControlButton>("#m_vipShowBtn")->isEnabled());
    }
}

TEST_F(Gifts, BothOffersLeadToTheShop) {
    enter();
    for (const auto& [opener, button] : {std::pair{"#m_firstPurchurse", "HUDFirstPurchurse #m_chargeBtn"},
                                         {"#m_vipShowBtn", "#m_shopBtn"}}) {
        tap(opener);
        tap(button);
        EXPECT_FALSE(isShown(button));
        EXPECT_EQ(GameManager::sharedGameManager().getCurrentLayerID(), LAYER_ID_SHOP);
        // Both openers stand on the hub, so the next round has to start there.
        open(LAYER_ID_MAIN);
    }
}

}  // namespace
}  // namespace tarvo
