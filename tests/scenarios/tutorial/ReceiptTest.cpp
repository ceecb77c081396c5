/*
 * Puts receipts of paid purchases into the game's store and checks what happens to them when the
 * player comes back to the main screen. Each stored receipt is sent to the server as an order;
 * whether it then leaves its slot depends on the answer. The tests compare the orders sent, the
 * receipts still stored and the player's gold.
 */
#include "Classes/Manager/GameManager.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/store/IapModuleUtil.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "server/LocalServer.h"
#include "server/core/Call.h"
#include "server/rules/Orders.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Receipts : public Veteran {
protected:
    // Pays for the product through the channel; returns the gold that it is worth.
    int storePaid(const std::string& product) {
        const JsonValue& offer = getUnitByID(&DatModule::shop, product);
        // The receipt is issued by the server for the offer's cost but not redeemed, as if the
        // game had closed between payment and order.
        server().actAs(uid(), [&](server::Call& call) {
            IapModuleUtil::pushReceipt(server::issueReceipt(call.world, offer["cost"].parseInt()), product);
        });
        return offer["count"].parseInt();
    }

    // Leaving and re-entering the main screen sets the replay going; the second gives its requests
    // time to finish.
    void comeHome() {
        open(LAYER_ID_PROP);
        open(LAYER_ID_MAIN);
        wait(1);
    }

    std::vector<std::string> ordered() const {
        std::vector<std::string> products;
        for (const JsonValue& call : traffic.calls("shop.buy_item")) products.push_back(call[1].asString());
        return products;
    }

    static std::vector<std::string> stored() {
        std::vector<std::string> products;
        std::string receipt;
        std::string product;
        // getReceipt() returns the slot where it found a receipt, which may lie past the one asked
        // for, or a negative number at the end. The search resumes just after that slot.
        for (int slot = 0; (slot = IapModuleUtil::getReceipt(receipt, product, slot)) >= 0; ++slot)
            products.push_back(product);
        return products;
    }
};

TEST_F(Receipts, AreReplayedInOrderAndOnceEach) {
    int gold = data("user.gold").asInt();
    for (const char* product : {"2", "1", "3"}) gold += storePaid(product);
    // Two visits without a pause: the second comes while the first replay may still be running and
    // must not send any receipt twice.
    for (int visit = 0; visit < 2; ++visit) GameManager::sharedGameManager().mainScene->popUpTutorial();
    wait(1);
    EXPECT_THAT(ordered(), ElementsAre("2", "1", "3"));
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_EQ(data("user.gold"), gold);
    expectInStep();
}

TEST_F(Receipts, ASlotThatNamesNoMoneyOfferIsKeptAndPassedOver) {
    // The last row of the shop serves as an offer that is not sold for money.
    const std::string forCurrency = getRows(&DatModule::shop).back()["id"].asString();
    IapModuleUtil::pushReceipt("stray", forCurrency);
    IapModuleUtil::pushReceipt("stray", "no such offer");
    storePaid("1");
    comeHome();
    EXPECT_THAT(ordered(), ElementsAre("1"));
    EXPECT_THAT(stored(), ElementsAre(forCurrency, "no such offer"));
}

TEST_F(Receipts, OneIsKeptWhileARetryMayHelpAndDroppedOnceRefused) {
    const JsonValue gold = data("user.gold");
    IapModuleUtil::pushReceipt("forged", "1");
    // A refused order, a request to repeat and an error on finishing each leave the receipt
    // stored. Only the server's own verdict on the forged receipt, error_50111, removes it, and no
    // gold is given.
    const std::pair<const char*, HttpFault> setbacks[] = {
        {"shop.buy_item", refuse(10001)},
        {"shop.finish_order", editResponse([](JsonValue& response) { response["repeat"] = 1; })},
        {"shop.finish_order", editResponse([](JsonValue& response) { response["err"] = -1; })},
    };
    for (const auto& [method, fault] : setbacks) {
        traffic.spoil(method, fault);
        comeHome();
        EXPECT_THAT(stored(), ElementsAre("1"));
        tap("NUIAlert ControlButton");
    }
    comeHome();
    EXPECT_EQ(alertText(), text("error_50111"));
    EXPECT_THAT(stored(), IsEmpty());
    EXPECT_EQ(data("user.gold"), gold);
}

}  // namespace
}  // namespace tarvo
