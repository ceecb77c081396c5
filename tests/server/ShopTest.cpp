/*
 * Plays through the shop, payments and the use or sale of items. Buying for money takes several
 * steps: order opens an order, pay reports the payment as the channel would, and a later call by
 * the client brings the credited gold into its tree. Receipts are the other way to pay and are
 * redeemed against a fresh order. Items under test are handed out with give, which returns the key
 * that the pack services expect.
 */
#include <climits>
#include <vector>

#include "base/Clock.h"
#include "server/rules/Goods.h"
#include "server/rules/Orders.h"
#include "server/store/Database.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

class Shop : public ServerTest {
protected:
    // Opens an order and returns its id, which the answer holds twice, as text and as a number;
    // both must agree.
    std::string order(const char* offer) {
        const JsonValue response = client.call("shop.buy_item", {offer});
        EXPECT_EQ(response["tid"], std::to_string(response["order_data"]["tid"].asInt()));
        return response["tid"].asString();
    }

    // Posts the channel's report and tells whether it was accepted. The gold goes to the account
    // on the server, so user() shows it only after the client's next call.
    bool pay(const std::string& orderId, const char* yuan) {
        return client.form("/pay_melka.php", {{"order_id", orderId}, {"amount", yuan}})["result"] == 1;
    }

    std::string give(Goods goods) {
        arrange([goods](Player& player) { grant(player, goods); });
        return stackOf(goods.id);
    }

    int number(const char* key) const { return user()[key].asInt(); }
};

class FirstDraws : public ServerTest {
protected:
    FirstDraws() : ServerTest("") {}
};

TEST_F(Shop, ALimitHoldsForADay) {
    // An offer that is used up for the day drops out of the list, which is therefore one shorter
    // after the purchase.
    const std::size_t offers = succeed("shop.get_item_shop")["shop_list"].size();
    succeed("shop.buy_item", {"1107"});
    EXPECT_EQ(refusal("shop.buy_item", {"1107"}), 50001);
    EXPECT_EQ(succeed("shop.get_item_shop")["shop_list"].size(), offers - 1);
    Clock::advance(kSecondsPerDay);
    succeed("shop.buy_item", {"1107"});
}

TEST_F(Shop, AnOrderIsCreditedOncePaidInFullAndOnlyOnce) {
    const int gold = number("gold");
    const std::string id = order("2");
    // This order costs 30, so a report of 6 is turned down, as is one for an order that was not
    // opened. The order must still be unfinished after both.
    EXPECT_FALSE(pay(id, "6"));
    EXPECT_FALSE(pay("99", "30"));
    EXPECT_EQ(refusal("shop.check_finished_order", {id}), 50103);

    // The channel may report the same payment again. The second report is accepted too, but the
    // gold stays at 330 more than at the start, not 660.
    for (int report = 0; report < 2; ++report) {
        EXPECT_TRUE(pay(id, "30"));
        succeed("shop.check_finished_order", {id});
        EXPECT_EQ(number("gold"), gold + 330);
    }

    TestClient stranger(server.port());
    stranger.enter("stranger");
    EXPECT_EQ(stranger.call("shop.check_finished_order", {id})["data"], 50101);
}

// Anyone on this machine may post a payment, so only the newest thousand receipts are kept: of a thousand
// and two, the first two are gone, the third and the last still pay, and the store holds a thousand.
TEST_F(Shop, TheOldestReceiptsGoPastAThousand) {
    const auto sell = [this] {
        return client.form("/receipt_melka.php", {{"amount", "6"}}).get("data")["receipt"].asString();
    };
    // Opens a new order for each attempt, so that a refusal can only come from the receipt.
    const auto redeem = [this](const std::string& receipt) {
        const JsonValue proof = JsonObject{{"tid", order("1")}, {"receipt", receipt}};
        return client.call("shop.finish_order", {proof})["data"];
    };
    std::vector<std::string> receipts{sell(), sell()};
    // Fills the list up to 1001 within one transaction instead of one request each. The last
    // receipt goes through the form again and makes 1002.
    server.actAs(client.uid, [&receipts](Call& call) {
        while (receipts.size() < 1001) receipts.push_back(issueReceipt(call.world, 6));
    });
    receipts.push_back(sell());

    EXPECT_EQ(redeem(receipts[0]), 50111);
    EXPECT_EQ(redeem(receipts[1]), 50111);
    const int gold = number("gold");
    EXPECT_TRUE(redeem(receipts[2]).isNull());
    EXPECT_TRUE(redeem(receipts[1001]).isNull());
    // Each receipt over 6 yuan brings 60 gold, so the two that are redeemed make 120. Redeeming
    // one again has a code of its own, different from that of a receipt that is gone.
    EXPECT_EQ(number("gold"), gold + 120);
    EXPECT_EQ(redeem(receipts[2]), 50112);

    // Opens the server's own store a second time while the server runs. Two receipts have been
    // redeemed by now and the count is still a thousand, so used ones keep their rows.
    Database store(home / "server/tarvo.db", FileSync::Unsynced);
    EXPECT_EQ(store.first("SELECT COUNT(*) FROM shared WHERE name LIKE 'receipt %'"), JsonArray{1000});
}

TEST_F(Shop, BoughtGoldRaisesTheVipLevelAndOnlyTheFirstPurchaseBringsGifts) {
    const int room = number("samurai_max");
    const std::size_t gifts = tree()["tmppack"].size();
    for (int purchase = 0; purchase < 2; ++purchase) pay(order("2"), "30");
    pay(order("3"), "98");
    // Only here to fetch: the last payment reached the server alone, and the numbers below are
    // read from the client's copy.
    succeed("shop.get_item_shop");
    EXPECT_EQ(number("gold_buy"), 1760);
    EXPECT_EQ(number("vip"), 103);
    EXPECT_EQ(number("samurai_max"), room + 30);
    EXPECT_EQ(tree()["tmppack"].size(), gifts + 4);
}

TEST_F(Shop, ADrawNeedsRoomAndItsPrice) {
    // One gold short of 2000, which is too little for this draw.
    arrange([](Player& player) { player.user()["gold"] = 1999; });
    EXPECT_EQ(refusal("shop.buy_samurai_shop", {"3"}), kNotEnoughGold.code);
    arrange(
        [](Player& player) { player.user()["samurai_max"] = static_cast<int>(player.generals().size()); });
    EXPECT_EQ(refusal("shop.buy_samurai_shop", {"1"}), kNoRoomForGenerals.code);
}

TEST_F(FirstDraws, ANewPlayerCanPayForBothOfTheTutorials) {
    // Takes the key from the shop's answer, as a client would. The new account then draws twice
    // with nothing but what it starts with.
    const JsonValue offer = succeed("shop.get_samurai_shop")["samurai_shop"][0]["key"];
    const std::size_t generals = tree()["samurai"].size();
    for (int draw = 0; draw < 2; ++draw) succeed("shop.buy_samurai_shop", {offer});
    EXPECT_EQ(tree()["samurai"].size(), generals + 2);
}

TEST_F(Shop, EachUsableItemHasItsEffect) {
    struct Case {
        int item;
        const char* value;
        int gain;
    };
    arrange([](Player& player) { player.user()["sp"] = 0; });
    // The order matters for stamina: item 1003 fills the emptied bar to its limit, and item 1001
    // then adds its full 10 on top, so using an item may exceed the limit. For any other member
    // the gain is simply added to what was there.
    for (const Case& use : {Case{1003, "sp", number("spmax")}, Case{1001, "sp", 10}, Case{1004, "cp", 3},
                            Case{1106, "samurai_max", 5}, Case{1102, "gold", 100}}) {
        const int before = number(use.value);
        succeed("pack.use_item", {give({use.item, 1})});
        EXPECT_EQ(number(use.value), before + use.gain) << use.item;
    }
}

TEST_F(Shop, EachPlanTeachesItsFormulaOnce) {
    for (const auto& [plan, formula] : {std::pair{6006, "106"}, {6008, "108"}, {6009, "109"}}) {
        EXPECT_FALSE(tree()["skill_formulation"].has(formula));
        // Two plans are given so that one is left after the first use. The second use is refused
        // because the formula is known, and the refusal must not consume the plan.
        const std::string stack = give({plan, 2});
        succeed("pack.use_item", {stack});
        EXPECT_TRUE(tree()["skill_formulation"].has(formula)) << plan;
        EXPECT_EQ(refusal("pack.use_item", {stack}), 50203);
    }
}

TEST_F(Shop, WhatCannotBeUsedOrSoldStays) {
    EXPECT_EQ(refusal("pack.use_item", {stackOf(4001)}), 50201);
    EXPECT_EQ(refusal("pack.sell", {stackOf(5008)}), 50202);
    EXPECT_EQ(refusal("pack.sell", {""}), kNoSuchItem.code);
}

TEST_F(Shop, AHugeSaleDoesNotOverflow) {
    // The price of two million pieces together with the coins already held is more than an int can
    // take, so the balance stops at the maximum.
    succeed("pack.sell", {give({4007, 2'000'000})});
    EXPECT_EQ(number("coin"), INT_MAX);
}

}  // namespace
}  // namespace tarvo::server
