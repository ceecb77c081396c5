/*
 * Plays the lottery: single and elevenfold draws, and the show of cards that follows. drawFrom
 * opens the screen, chooses an offer and draws; after that the show runs on a clock, so a test
 * waits until the cards have turned before it reads them and uses gone to see the show leave. Odd
 * replies and tables are set up before the draw that meets them.
 */
#include "Classes/Manager/GameManager.h"
#include "Classes/Model/SamuriCard.h"
#include "Classes/Utilites/DatModule.h"
#include "tests/scenarios/shop/ShopScenario.h"

namespace tarvo {
namespace {

constexpr int kGrandOffer = 1;
constexpr int kElevenOffer = 2;
constexpr int kTigerTally = 2002;
// In seconds, and long enough for the eleven cards as well as for one.
constexpr double kAllCardsTurned = 3.5;

class Draw : public ShopScenario {
protected:
    void drawFrom(int offer) {
        open(LAYER_ID_SHOP_LOTTERY_CARD);
        tap("#m_picture@" + std::to_string(offer));
        tap("#m_lotteryBtn");
    }

    std::vector<SamuriCard*> shownCards() const { return findAll<SamuriCard>("NUIEffectsView SamuriCard"); }
};

TEST_F(Draw, ASingleDrawSpendsATicketBeforeGold) {
    const int gold = user("gold");
    const int tickets = owned(kTigerTally);
    const std::size_t generals = data("samurai").size();
    // One draw more than there are tickets. With 2 tickets, draws 0 and 1 take those and draw 2
    // costs the 200 gold; the check at the head of the loop shows that gold was untouched until
    // then.
    for (int draw = 0; draw <= tickets; ++draw) {
        EXPECT_EQ(user("gold"), gold);
        drawFrom(kGrandOffer);
        wait(kAllCardsTurned);
        ASSERT_EQ(shownCards().size(), 1U);
        EXPECT_FLOAT_EQ(shownCards().front()->scaleX(), 1);
        // The show takes touches while it is up, so the next draw has to wait for its end.
        gone("NUIEffectsView", 2);
    }
    EXPECT_EQ(textOf("#m_ticketNum NUITextBox"), "0 ");
    EXPECT_EQ(user("gold"), gold - 200);
    EXPECT_EQ(data("samurai").size(), generals + tickets + 1);
    expectInStep();
}

TEST_F(Draw, ElevenCardsSurroundTheBestAndTheShowTakesEveryTouch) {
    drawFrom(kElevenOffer);
    wait(kAllCardsTurned);
    const std::vector<SamuriCard*> cards = shownCards();
    ASSERT_EQ(cards.size(), 11U);
    EXPECT_NEAR(cards.front()->position().x, 480, 0.1);
    EXPECT_NEAR(cards.front()->position().y, 570, 0.1);
    EXPECT_LT(cards[1]->position().x, 480);
    // The last card is the best, with rarity 5, and stands in the middle; the others lie around
    // it, beginning at the top and going left.
    EXPECT_EQ(cards.back()->position(), (Point{480, 320}));
    EXPECT_EQ(cards.back()->getSamuri()->getSamuriRare(), 5);

    // The button lies under the show, so this touch must not draw again: one call is counted
    // below.
    tap("#m_lotteryBtn");
    gone("NUIEffectsView", 2);
    EXPECT_EQ(traffic.calls("shop.buy_samurai_shop").size(), 1U);
    EXPECT_EQ(textOf("#m_ticketNum"), "——");
    expectInStep();
}

// Another call's reply lifts the busy overlay while a slow draw waits, so the player may draw again before
// the first show: both shows end, and the screen is free.
TEST_F(Draw, TwoDrawsAnsweredTogetherLeaveNoShowBehind) {
    // Holds back the first draw's reply for a second, which leaves time for the second draw.
    traffic.spoil("shop.buy_samurai_shop", HttpFault::delay(1));
    drawFrom(kGrandOffer);
    // Does what the reply to another call would do, so that the button can be tapped again.
    GameManager::sharedGameManager().removeLoading();
    tap("#m_lotteryBtn");
    gone("NUIEffectsView", 10);
    EXPECT_EQ(traffic.calls("shop.buy_samurai_shop").size(), 2U);
    // Reaches the menu only if no show is left on top to take the touch.
    tap("MainBottom @100");
    EXPECT_TRUE(isShown("UIMainLayer"));
    expectInStep();
}

TEST_F(Draw, AReplyWithoutGeneralsShowsNothing) {
    traffic.spoil("shop.buy_samurai_shop",
                  editResponse([](JsonValue& response) { response["base_data"].erase("samurai"); }));
    drawFrom(kGrandOffer);
    EXPECT_FALSE(isShown("NUIEffectsView"));
}

TEST_F(Draw, AShowWithoutItsEffectsEndsAtOnce) {
    // The effects are about to point at a file that does not exist, which has to be tolerated
    // here.
    allowMissing();
    for (JsonValue& row : DatModule::sharedDatModule().efflab["base"]["base"].makeArray()) {
        row["atk_effect"] = "effect/lost";
    }
    drawFrom(kElevenOffer);
    EXPECT_FALSE(isShown("NUIEffectsView"));
    // Without a show the draw itself still counts, and its generals must have arrived.
    expectInStep();
}

}  // namespace
}  // namespace tarvo
