#include "Classes/Constants/ResId.h"
#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Scenes/store/IapModuleUtil.h"
#include "Classes/Scenes/store/UIStore.h"
#include "engine/analytics/Analytics.h"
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
constexpr double kAllPolls = 16;

class Store : public ShopScenario {
protected:
    void buy(int itemId) {
        pick(itemId);
        tap("#m_chargeBtn");
    }

    // What the game asked the channel to take, in the order asked.
    std::vector<std::string> charges() const {
        std::vector<std::string> asked;
        for (const auto& call : java().calls("recharge"))
            asked.push_back(std::get<std::string>(call[0]) + " yuan for order " +
                            std::get<std::string>(call[1]));
        return asked;
    }

    // Both taps on Buy come before the server's replies, which arrive after these many seconds.
    void orderBothInFlight(double sixtyGoldSeconds, double moreGoldSeconds) {
        traffic.spoil("shop.buy_item", HttpFault::delay(sixtyGoldSeconds));
        traffic.spoil("shop.buy_item", HttpFault::delay(moreGoldSeconds));
        buy(kSixtyGold);
        buy(kMoreGold);
    }

    void payWhenAsked(const std::string& order) {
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

    // The game takes a payment to be for the order that it handed to the channel last, so that is the one
    // that the channel must ask for, whichever order the server's replies come in.
    void expectTheNewestPaid(double sixtyGoldSeconds, double moreGoldSeconds) {
        const int gold = user("gold");
        open(LAYER_ID_SHOP);
        orderBothInFlight(sixtyGoldSeconds, moreGoldSeconds);
        const bool sixtyGoldLast = sixtyGoldSeconds > moreGoldSeconds;
        const std::string last = sixtyGoldLast ? "1" : "2";
        const std::string first = sixtyGoldLast ? "2" : "1";
        runUntil([this] { return java().calls("recharge").size() == 1; }, "the first pay call");
        EXPECT_THAT(channelSheet(), Contains("Order " + first));
        runUntil([this] { return java().calls("recharge").size() == 2; }, "the second pay call");
        EXPECT_THAT(channelSheet(), Not(Contains("Order " + first))) << "its sheet was closed";
        payWhenAsked(last);
        wait(kAllPolls);

        EXPECT_EQ(traffic.requests("/pay_melka.php").size(), 1U);
        EXPECT_THAT(polledOrders(), ElementsAre(last)) << "the paid order is found by the first poll";
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(user("gold"), gold + (sixtyGoldLast ? 60 : 330));
        EXPECT_THAT(reportedPayments(),
                    ElementsAre(sixtyGoldLast ? "umeng pay 6 3 600" : "umeng pay 30 3 3000"));

        // Nothing is left to poll: a later payment polls its own order only.
        buy(kSixtyGold);
        answerChannel(ChannelAnswer::Pay);
        wait(kAllPolls);
        EXPECT_THAT(polledOrders(), ElementsAre(last, "3"));
        EXPECT_EQ(alertText(), "");
        expectInStep();
    }

    static std::vector<std::string> reportedPayments() {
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
    buy(kBronzeTally);
    EXPECT_EQ(cardOf(kBronzeTally), nullptr);
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(4004));
    openTab(kAllTab);
    openTab(RES_ID_COIN);
    EXPECT_EQ(cardOf(kBronzeTally), nullptr);
    expectInStep();
}

TEST_F(Store, TooLittleMoneyBuysNothing) {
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
    wait(4);
    EXPECT_EQ(user("gold"), gold) << "the first poll comes after five seconds";
    wait(kAllPolls);

    EXPECT_EQ(traffic.calls("shop.check_finished_order").size(), 1U);
    EXPECT_EQ(user("gold"), gold + 60);
    EXPECT_EQ(user("vip"), 101);
    EXPECT_EQ(user("is_buy_gold"), 1);
    EXPECT_EQ(data("tmppack").size(), gifts + 4);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600"));
    EXPECT_THAT(AnalyticsLog::shared().calls(), Contains("talkingdata success 1"));
    expectInStep();
}

TEST_F(Store, TwoPurchasesInFlightKeepTheirOwnPrices) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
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
    expectTheNewestPaid(1, 3);
}

TEST_F(Store, AnOlderOrderWhoseReplyComesLastTakesTheSheetOfTheNewer) {
    expectTheNewestPaid(3, 1);
}

TEST_F(Store, AnAbandonedOrderIsNotAskedAbout) {
    open(LAYER_ID_SHOP);
    java().replace("recharge", JavaValue());
    buy(kSixtyGold);
    buy(kMoreGold);
    ChannelEvents::reportPaySuccess();
    wait(kAllPolls);

    EXPECT_EQ(traffic.calls("shop.check_finished_order").size(), 3U) << "all for the newer order";
    EXPECT_THAT(reportedPayments(), IsEmpty());
}

TEST_F(Store, SlowConfirmationsReportAnOrderOnceAndLeaveTheNextOnePending) {
    open(LAYER_ID_SHOP);
    traffic.spoil("shop.check_finished_order", HttpFault::delay(8), 2);
    buy(kSixtyGold);
    answerChannel(ChannelAnswer::Pay);
    wait(11);
    buy(kMoreGold);
    answerChannel(ChannelAnswer::Pay);
    wait(2 * kAllPolls);
    EXPECT_THAT(reportedPayments(), ElementsAre("umeng pay 6 3 600", "umeng pay 30 3 3000"));
    expectInStep();
}

TEST_F(Store, ACancelledPaymentChangesNothing) {
    const JsonValue before = data();
    open(LAYER_ID_SHOP);
    buy(kSixtyGold);
    answerChannel(ChannelAnswer::Cancel);
    EXPECT_THAT(channelSheet(), IsEmpty());
    wait(kAllPolls);

    EXPECT_THAT(traffic.calls("shop.check_finished_order"), IsEmpty());
    EXPECT_EQ(data("user"), before["user"]);
    EXPECT_THAT(reportedPayments(), IsEmpty());
    tap("#m_chargeBtn");
    EXPECT_THAT(channelSheet(), Contains("¥6.00")) << "the shop can still be bought from";
}

TEST_F(Store, ASecondTapWhileTheChannelAsksOrdersNothingMore) {
    const int gold = user("gold");
    open(LAYER_ID_SHOP);
    buy(kSixtyGold);
    tap("#m_chargeBtn");
    tap(cardOf(kMoreGold)->photo());
    tap("#m_chargeBtn");
    EXPECT_EQ(textOf("#m_ItemTitle"), itemName(kSixtyGold)) << "no touch reached the shop";
    EXPECT_EQ(traffic.calls("shop.buy_item").size(), 1U);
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
    EXPECT_EQ(UIStore::priceInCents(row), 1999);
    row["cost"] = "6.00";
    EXPECT_EQ(UIStore::shownPrice(row), "￥ 6");
    row["iscash"] = "0";
    EXPECT_EQ(UIStore::shownPrice(row), text("system_loading"));
}

TEST_F(Bare, ReceiptsKeepTheirSlotsOverARestart) {
    for (const char* product : {"1", "2", "3"}) {
        IapModuleUtil::pushReceipt(std::string("paid ") + product, product);
    }
    EXPECT_EQ(IapModuleUtil::eraseReceipt(0), "1");
    restart();

    std::string receipt;
    std::string product;
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product), 1);
    EXPECT_EQ(receipt, "paid 2");
    EXPECT_EQ(IapModuleUtil::pushReceipt("paid 4", "4"), 0);
    for (const int slot : {0, 1, 2}) IapModuleUtil::eraseReceipt(slot);
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, product), IapModuleUtil::kNoReceipt);
    EXPECT_EQ(product, "2");
}

}  // namespace
}  // namespace tarvo
