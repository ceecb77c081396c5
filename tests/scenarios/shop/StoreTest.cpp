/*
 * Plays the shop: goods for coins and gold, and gold for money through the payment channel. A
 * purchase with money makes an order at the server, whose reply makes the game call the channel's
 * "recharge"; the channel's word of success then starts polls that ask the server for the orders
 * still open. A confirmed order credits its gold and is reported to analytics once. Tests steer
 * this with delayed replies, with answers on the channel's sheet, or by replacing "recharge" and
 * sending the channel's word themselves. Orders are numbered from 1 in the order bought.
 */
#include "Classes/Constants/ResId.h"
#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Scenes/store/IapModuleUtil.h"
#include "Classes/Scenes/store/UIStore.h"
#include "engine/analytics/Analytics.h"
#include "server/LocalServer.h"
#include "server/core/Call.h"
#include "server/rules/Orders.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

using drive::ChannelAnswer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kAllTab = 3;
constexpr int kSmithsCrate = 1104;
constexpr int kBronzeTally = 2001;
constexpr int kSixtyGold = 7001;
constexpr int kMoreGold = 7002;
// In seconds: a run has up to three polls, five seconds apart, so the last goes out at 15.
constexpr double kAllPolls = 16;
// Longer than the two seconds between the replies to the two orders, so that the second order
// arrives while the first payment still waits.
constexpr double kSlowPayReply = 4;

class Store : public ShopScenario {
protected:
    void buy(int itemId) {
        pick(itemId);
        tap("#m_chargeBtn");
    }

    // What the game asked the channel to take, in the order asked.
    std::vector<std::string> charges() const {
        std::vector<std::string> asked;
        // The first argument of the pay call is the price in yuan, the second the number of the
        // order.
        for (const auto& call : java().calls("recharge"))
            asked.push_back(std::get<std::string>(call[0]) + " yuan for order " +
                            std::get<std::string>(call[1]));
        return asked;
    }

    // Both taps on Buy come before the server's replies, which arrive after these many seconds.
    void orderBothInFlight(double sixtyGoldSeconds, double moreGoldSeconds) {
        // Delays are used up in the order given, so the first is for the 60 gold, which is bought
        // first. That makes it order 1 and the larger offer order 2, whichever reply comes first.
        traffic.spoil("shop.buy_item", HttpFault::delay(sixtyGoldSeconds));
        traffic.spoil("shop.buy_item", HttpFault::delay(moreGoldSeconds));
        buy(kSixtyGold);
        buy(kMoreGold);
    }

    void payWhenAsked(const std::string& order) {
        // Paying before the sheet shows this order would pay another one, or none.
        runUntil([&] { return testing::Value(channelSheet(), Contains("Order " + order)); },
                 "the sheet of order " + order);
        answerChannel(ChannelAnswer::Pay);
    }

    std::vector<std::string> polledOrders() const {
        std::vector<std::string> polled;
        for (const JsonValue& call : traffic.calls("shop.check_finished_order"))
            polled.push_back(call[1].asString());
        return polled;
    }

    // The newest order takes the channel's sheet, whichever order the server's replies come in. The one that
    // the channel abandoned is checked with it, oldest first, but the server never confirms it.
    void expectTheNewestPaid(double sixtyGoldSeconds, double moreGoldSeconds) {
        const int gold = user("gold");
        open(LAYER_ID_SHOP);
        orderBothInFlight(sixtyGoldSeconds, moreGoldSeconds);
        // With delays of 1 and 3, order 2 is answered last and takes the sheet; with 3 and 1 it is
        // order 1.
        const bool sixtyGoldLast = sixtyGoldSeconds > moreGoldSeconds;
        const std::string last = sixtyGoldLast ? "1" : "2";
        const std::string first = sixtyGoldLast ? "2" : "1";
        runUntil([this] { return java().calls("recharge").size() == 1; }, "the first pay call");
        EXPECT_THAT(channelSheet(), Contains("Order " + first));
        runUntil([this] { return java().calls("recharge").size() == 2; }, "the second pay call");
        // The second pay call closes the sheet of the first order, which can then no longer be
        // paid.
        EXPECT_THAT(channelSheet(), Not(Contains("Order " + first))) << "its sheet was closed";
        payWhenAsked(last);
        wait(kAllPolls);

        EXPECT_EQ(traffic.requests("/pay_melka.php").size(), 1U);
        // Oldest first goes by the pay calls and not by the numbers: with delays of 3 and 1 the
        // poll asks for order 2 and then for 1.
        EXPECT_THAT(polledOrders(), ElementsAre(first, last)) << "the paid order is found by the first poll";
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(user("gold"), gold + (sixtyGoldLast ? 60 : 330));
        EXPECT_THAT(reportedPayments(),
                    ElementsAre(sixtyGoldLast ? "umeng pay 6 3 600" : "umeng pay 30 3 3000"));

        // The paid order is checked no more: a later payment polls its own and the abandoned one, once.
        buy(kSixtyGold);
        answerChannel(ChannelAnswer::Pay);
        wait(kAllPolls);
        // The list still holds the first run's two checks. The new run adds the abandoned order
        // and order 3, and ends with its first poll.
        EXPECT_THAT(polledOrders(), ElementsAre(first, last, first, "3"));
        EXPECT_EQ(alertText(), "");
        expectInStep();
    }

    // The channel's reply to the first payment is slow, and the other order reaches the channel while that
    // payment is under way: the paid order is found whichever came first.
    void expectTheLatePaymentFound(double sixtyGoldSeconds, double moreGoldSeconds) {
        const int gold = user("gold");
        open(LAYER_ID_SHOP);
        // With delays of 1 and 3, order 1 is paid at one second and answered at about five, while
        // order 2 reaches the channel at three.
        traffic.spoil("/pay_melka.php", HttpFault::delay(kSlowPayReply));
        orderBothInFlight(sixtyGoldSeconds, moreGoldSeconds);
        const bool sixtyGoldFirst = sixtyGoldSeconds < moreGoldSeconds;
        const std::string paid = sixtyGoldFirst ? "1" : "2";
        const std::string other = sixtyGoldFirst ? "2" : "1";
        payWhenAsked(paid);
        runUntil([this] { return java().calls("recharge").size() == 2; }, "the other order's pay call");
        EXPECT_THAT(channelSheet(), Contains("Paying…"))
            << "the other order came while the payment was under way";
        wait(kAllPolls);

        const int credited = sixtyGoldFirst ? 60 : 330;
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(user("gold"), gold + credited);
        // The bar at the top must show the new gold too, not just the player's data.
        EXPECT_EQ(textOf("MainTop #m_pGold"), std::to_string(gold + credited));
        EXPECT_THAT(reportedPayments(),
                    ElementsAre(sixtyGoldFirst ? "umeng pay 6 3 600" : "umeng pay 30 3 3000"));
        expectInStep();

        // The other order still has the channel's sheet, and its payment is found as well.
        EXPECT_THAT(channelSheet(), Contains("Order " + other));
        answerChannel(ChannelAnswer::Pay);
        wait(kAllPolls);
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(user("gold"), gold + 60 + 330);
        EXPECT_THAT(reportedPayments(),
                    testing::UnorderedElementsAre("umeng pay 6 3 600", "umeng pay 30 3 3000"));
        expectInStep();
    }

    static std::vector<std::string> reportedPayments() {
        // A copy of the log, so dropping the other calls from it leaves the log whole for later
        // checks.
        std::vector<std::string> calls = AnalyticsLog::shared().calls();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("umeng pay"); });
        return calls;
    }
};

TEST_F(Store, SellsForCoinsAndForGold) {
    const int coins = user("coin");
    const int gold = user("gold");
    const int ducks = owned(1002);
    open(LAYER_ID_SHOP);
    openTab(RES_ID_COIN);
    buy(kSmithsCrate);
    openTab(RES_ID_GOLD);
    buy(1002);
    EXPECT_EQ(user("coin"), coins - 2500);
    EXPECT_EQ(user("gold"), gold - 25);
    EXPECT_EQ(owned(kSmithsCrate), 1);
    EXPECT_EQ(owned(1002), ducks + 1);
    expectInStep();
}

TEST_F(Store, ASoldOutOfferLeavesEveryTabAndItsSuccessorIsSelected) {
    open(LAYER_ID_SHOP);
    openTab(RES_ID_COIN);
    buy(kBronzeTally);
    // The second purchase uses up the offer. Its card goes, and the selection passes to the offer
    // that follows, item 4004.
    buy(kBronzeTally);
    EXPECT_EQ(cardOf(kBronzeTally), nullptr);
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(4004));
    // Leaving the tab and coming back lists the offers again, and the one sold out must not
    // return.
    openTab(kAllTab);
    openTab(RES_ID_COIN);
    EXPECT_EQ(cardOf(kBronzeTally), nullptr);
    expectInStep();
}

TEST_F(Store, TooLittleMoneyBuysNothing) {
    // One coin short of the crate's price of 2500.
    editPlayer([](JsonValue& player) { player["user"]["coin"] = 2499; });
    open(LAYER_ID_SHOP);
    openTab(RES_ID_COIN);
    buy(kSmithsCrate);
    EXPECT_EQ(alertText(), text("error_11001"));
    EXPECT_EQ(owned(kSmithsCrate), 0);
    expectInStep();
}

TEST_F(Store, AnOfferThatTheTableLacksIsNotSold) {
    traffic.spoil("shop.get_item_shop", editResponse([](JsonValue& response) {
                      // A list of one offer whose id has no row in the table: the shop counts as
                      // empty, and Buy has nothing to send.
                      response["data"]["shop_list"] = JsonArray(1, JsonObject{{"id", 777}});
                  }));
    open(LAYER_ID_SHOP);
    EXPECT_TRUE(isShown("#m_emptyHint"));
    tap("#m_chargeBtn");
    EXPECT_THAT(traffic.calls("shop.buy_item"), IsEmpty());
}

TEST_F(Store, GoldIsBoughtThroughTheChannel) {
    const int gold = user("gold");
    const std::size_t gifts = data("tmppack").size();
    open(LAYER_ID_SHOP);
    buy(kSixtyGold);
    EXPECT_THAT(channelSheet(), Contains("¥6.00")) << "the channel asks before it takes money";
    answerChannel(ChannelAnswer::Pay);
    EXPECT_THAT(channelSheet(), ElementsAre("Payment complete"));
    // Ends a second before the first poll is due.
    wait(4);
    EXPECT_EQ(user("gold"), gold) << "the first poll comes after five seconds";
    wait(kAllPolls);

    // One check in all, since the first poll finds the order and ends the run.
    EXPECT_EQ(traffic.calls("shop.check_finished_order").size(), 1U);
    EXPECT_EQ(user("gold"), gold + 60);
    EXPECT_EQ(user("vip"), 101);
    EXPECT_EQ(user("is_buy_gold"), 1);
    // A first purchase also brings four gifts, each an entry of its own in the reward box.
    EXPECT_EQ(data("tmppack").size(), gifts + 4);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600"));
    EXPECT_THAT(AnalyticsLog::shared().calls(), Contains("talkingdata success 1"));
    expectInStep();
}

TEST_F(Store, TwoPurchasesInFlightKeepTheirOwnPrices) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    // When the first reply comes, the shop has the larger offer selected already. The price
    // charged and reported must therefore come from the order and not from the selection.
    orderBothInFlight(3, 6);
    payWhenAsked("1");
    payWhenAsked("2");
    wait(kAllPolls);

    EXPECT_THAT(charges(), ElementsAre("6 yuan for order 1", "30 yuan for order 2"));
    EXPECT_THAT(reportedPayments(),
                testing::UnorderedElementsAre("umeng pay 6 3 600", "umeng pay 30 3 3000"));
    EXPECT_EQ(user("gold"), gold + 60 + 330);
    expectInStep();
}

TEST_F(Store, ASecondOrderThatComesWhileTheChannelAsksTakesItsSheet) {
    // Order 1 is answered after one second and order 2 after three, so order 2 takes the sheet.
    expectTheNewestPaid(1, 3);
}

TEST_F(Store, AnOlderOrderWhoseReplyComesLastTakesTheSheetOfTheNewer) {
    // Order 2 is answered first, and order 1 takes the sheet from it two seconds later.
    expectTheNewestPaid(3, 1);
}

TEST_F(Store, ALatePaymentOfTheOlderOrderIsFound) {
    expectTheLatePaymentFound(1, 3);
}

TEST_F(Store, ALatePaymentOfTheNewerOrderIsFound) {
    expectTheLatePaymentFound(3, 1);
}

TEST_F(Store, APaymentThatTheServerNeverSeesIsToldAsNotArrived) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    // The channel now shows no sheet, so a second offer can be bought at once, and its word comes
    // when the test sends it.
    java().replace("recharge", JavaValue());
    buy(kSixtyGold);
    buy(kMoreGold);
    ChannelEvents::reportPaySuccess();
    // Three polls, five seconds apart, each checking both orders.
    for (const std::size_t checks : {0, 2, 4, 6, 6}) {
        wait(checks == 0 ? 4 : 5);
        EXPECT_EQ(polledOrders().size(), checks);
    }
    EXPECT_THAT(polledOrders(), ElementsAre("1", "2", "1", "2", "1", "2"));
    EXPECT_EQ(alertText(), text("error_50103"));
    EXPECT_EQ(user("gold"), gold);
    EXPECT_THAT(reportedPayments(), IsEmpty());
}

// The channel says it took a payment that never reaches the server; once its polls are over, that word
// keeps no later purchase's polls going, nor tells the later one as failed.
TEST_F(Store, AnUnmatchedReportEndsWithItsPollsAndALaterPaymentIsToldAsFound) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    // The channel is told that the payment succeeded, while the server's own payment page is not
    // run and the order stays unpaid.
    traffic.spoil("/pay_melka.php", HttpFault::replyWith(R"({"result":1})"));
    buy(kSixtyGold);
    answerChannel(ChannelAnswer::Pay);
    EXPECT_THAT(channelSheet(), ElementsAre("Payment complete"));
    wait(kAllPolls);
    // All three polls ask in vain, and the failure is told after the last.
    EXPECT_THAT(polledOrders(), ElementsAre("1", "1", "1"));
    EXPECT_EQ(alertText(), text("error_50103"));
    tap("NUIAlert ControlButton");

    buy(kMoreGold);
    answerChannel(ChannelAnswer::Pay);
    wait(kAllPolls);
    // The first three checks are from the earlier run. Order 1 is still open and is asked about
    // again beside order 2, whose payment ends this run at its first poll.
    EXPECT_THAT(polledOrders(), ElementsAre("1", "1", "1", "1", "2")) << "the first poll finds the payment";
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(user("gold"), gold + 330);
    EXPECT_EQ(textOf("MainTop #m_pGold"), std::to_string(gold + 330));
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 30 3 3000"));
    expectInStep();

    // The unpaid order is still checked when the channel next reports, but says nothing of a run that found one.
    traffic.forget();
    // The first payment reaches the server at last. The record of calls was emptied just before,
    // so the single "1" below is from this report alone, and its first poll finds the order.
    server().actAs(uid(), [](server::Call& call) { server::payOrder(call.world, 1, 6); });
    ChannelEvents::reportPaySuccess();
    wait(kAllPolls);
    EXPECT_THAT(polledOrders(), ElementsAre("1"));
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(user("gold"), gold + 330 + 60);
}

// Two words of the channel while the polls run, one for a payment the server never hears of.
TEST_F(Store, PollsThatConfirmedAnOrderTellNoFailure) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    java().replace("recharge", JavaValue());
    buy(kSixtyGold);
    buy(kMoreGold);
    // Order 2 is paid and order 1 is not, though the channel reports twice.
    server().actAs(uid(), [](server::Call& call) { server::payOrder(call.world, 2, 30); });
    ChannelEvents::reportPaySuccess();
    ChannelEvents::reportPaySuccess();
    wait(kAllPolls);
    // The first poll asks for both and confirms order 2; the two after it ask for order 1 alone.
    // The run has found a payment, so it ends without an alert even though order 1 stays open.
    EXPECT_THAT(polledOrders(), ElementsAre("1", "2", "1", "1"));
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(user("gold"), gold + 330);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 30 3 3000"));
}

// The channel's word of the second payment comes after a poll for the first has found both.
TEST_F(Store, APaymentFoundBeforeTheChannelsWordIsNotAskedAboutAgain) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    java().replace("recharge", JavaValue());
    // The third order is not paid, so an order stays open after the other two are confirmed.
    for (const int offer : {kSixtyGold, kMoreGold, kSixtyGold}) buy(offer);
    server().actAs(uid(), [](server::Call& call) {
        server::payOrder(call.world, 1, 6);
        server::payOrder(call.world, 2, 30);
    });
    ChannelEvents::reportPaySuccess();
    // Goes past the first poll at five seconds, which finds orders 1 and 2 together although the
    // channel has reported once.
    wait(6);
    ChannelEvents::reportPaySuccess();
    wait(kAllPolls);

    // The second word starts no new poll: both payments that were reported are matched, and order
    // 3 is not asked about again.
    EXPECT_THAT(polledOrders(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(alertText(), "") << "the second word was for a payment found already";
    EXPECT_EQ(user("gold"), gold + 60 + 330);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600", "umeng pay 30 3 3000"));
    expectInStep();
}

// Every check of one poll goes in one batch, which the server takes up to 16 calls long.
TEST_F(Store, TheEightNewestOrdersAreChecked) {
    open(LAYER_ID_SHOP);
    java().replace("recharge", JavaValue());
    for (int order = 1; order <= 8; ++order) buy(kSixtyGold);
    ChannelEvents::reportPaySuccess();
    // Takes in the first poll but not the second, so all eight checks belong to one poll.
    wait(6);
    EXPECT_THAT(polledOrders(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));

    // Empties the record of calls, so the next list holds the second poll alone.
    traffic.forget();
    tap("NUIAlert ControlButton");
    // The ninth order pushes the oldest out, so the poll asks for 2 to 9.
    buy(kSixtyGold);
    wait(5);
    EXPECT_THAT(polledOrders(), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9"));
}

TEST_F(Store, SlowConfirmationsReportAnOrderOnceAndLeaveTheNextOnePending) {
    open(LAYER_ID_SHOP);
    // Eight seconds outlast the five between polls, so a second check of order 1 can go out before
    // the first is answered. Both replies may then confirm it, but it must be reported once.
    traffic.spoil("shop.check_finished_order", HttpFault::delay(8), 2);
    buy(kSixtyGold);
    answerChannel(ChannelAnswer::Pay);
    wait(11);
    // Bought while those replies are still on their way: they must not settle order 2 or end its
    // checks.
    buy(kMoreGold);
    answerChannel(ChannelAnswer::Pay);
    // Time for the slow replies and for the polls of the second payment.
    wait(2 * kAllPolls);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600", "umeng pay 30 3 3000"));
    expectInStep();
}

TEST_F(Store, ACancelledPaymentChangesNothing) {
    // A copy from before the purchase, against which the user's data are compared at the end.
    const JsonValue before = data();
    open(LAYER_ID_SHOP);
    buy(kSixtyGold);
    answerChannel(ChannelAnswer::Cancel);
    EXPECT_THAT(channelSheet(), IsEmpty());
    wait(kAllPolls);

    EXPECT_THAT(traffic.calls("shop.check_finished_order"), IsEmpty());
    EXPECT_EQ(data("user"), before["user"]);
    EXPECT_THAT(reportedPayments(), IsEmpty());
    // Works only if the closed sheet has given the touches back to the shop.
    tap("#m_chargeBtn");
    EXPECT_THAT(channelSheet(), Contains("¥6.00")) << "the shop can still be bought from";
}

TEST_F(Store, ASecondTapWhileTheChannelAsksOrdersNothingMore) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    buy(kSixtyGold);
    tap("#m_chargeBtn");
    // Taps the card directly, since pick would demand that the title change, and here it must not.
    tap(cardOf(kMoreGold)->photo());
    tap("#m_chargeBtn");
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(kSixtyGold)) << "no touch reached the shop";
    EXPECT_EQ(traffic.calls("shop.buy_item").size(), 1U);
    // Counted before the payment: one order and one pay call in spite of three taps on Buy.
    EXPECT_EQ(java().calls("recharge").size(), 1U);

    answerChannel(ChannelAnswer::Pay);
    wait(kAllPolls);
    EXPECT_EQ(traffic.requests("/pay_melka.php").size(), 1U);
    EXPECT_EQ(user("gold"), gold + 60);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600"));
    expectInStep();
}

TEST_F(Bare, MoneyPricesAreShownInYuanAndRoundedToCents) {
    JsonValue row = JsonObject{{"cost", "19.99"}, {"costtype", "0"}, {"iscash", "1"}};
    // As doubles, 19.99 times 100 comes out just under 1999, and cutting off the fraction would
    // give 1998.
    EXPECT_EQ(UIStore::priceInCents(row), 1999);
    row["cost"] = "6.00";
    // The price is shown without its empty decimals.
    EXPECT_EQ(UIStore::shownPrice(row), "￥ 6");
    row["iscash"] = "0";
    EXPECT_EQ(UIStore::shownPrice(row), text("system_loading"));
}

TEST_F(Bare, ReceiptsKeepTheirSlotsOverARestart) {
    for (const char* product : {"1", "2", "3"}) {
        IapModuleUtil::pushReceipt(std::string("paid ") + product, product);
    }
    // Erasing returns the product of the receipt that was in the slot, and leaves the others in
    // theirs.
    EXPECT_EQ(IapModuleUtil::eraseReceipt(0), "1");
    restart();

    std::string receipt;
    std::string product;
    // Gives the first slot in use, which is 1 now that 0 is free, so the slots have not moved up
    // over the restart.
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product), 1);
    EXPECT_EQ(receipt, "paid 2");
    // A new receipt takes the lowest free slot, here the 0 that was erased.
    EXPECT_EQ(IapModuleUtil::pushReceipt("paid 4", "4"), 0);
    for (const int slot : {0, 1, 2}) IapModuleUtil::eraseReceipt(slot);
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product), IapModuleUtil::kNoReceipt);
    // With no receipt left, the call leaves its outputs alone, so the product read before still
    // stands.
    EXPECT_EQ(product, "2");
}

}  // namespace
}  // namespace tarvo
