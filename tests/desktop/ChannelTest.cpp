/*
 * Plays the payment channel from both sides: as the game, by calling its Java entry points, and as
 * the player, by answering the sheet that asks. The helpers run a frame after each call before
 * anything is read. From there the payment tests follow an order through the sheet, the request to
 * /pay_melka.php and the word shown afterwards, and compare these with the payment count. The
 * replies set on the traffic decide how a payment ends.
 */
#include "Classes/Manager/ChannelEvents.h"
#include "base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using drive::ChannelAnswer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSdk = "com/orvex/TarvoQV/Tarvo";
// The channel's word after a payment stands for a moment and then goes by itself.
constexpr double kWordSeconds = 2;

class Channel : public Bare {
protected:
    // The session id and the user id.
    std::vector<std::string> logIn() {
        std::vector<std::string> reported;
        ChannelEvents::shared().onLogin = [&reported](const auto& session, const auto& user) {
            reported = {session, user};
        };
        EXPECT_TRUE(callJava(kSdk, "melkaLogin"));
        EXPECT_TRUE(reported.empty()) << "the report comes in a later frame";
        frame();
        return reported;
    }

    void countPayments() {
        ChannelEvents::shared().onPaySuccess = [this] { ++payments; };
    }

    // The amount is whole yuan as text: "6" appears as ¥6.00 on the sheet and as amount=6 in the
    // request.
    void recharge(const std::string& amount, const std::string& orderId) {
        EXPECT_TRUE(callJava(kSdk, "recharge", amount, orderId));
        frame();
    }

    int payments = 0;
};

TEST_F(Channel, AHomeFolderKeepsItsAccount) {
    const std::vector<std::string> account = logIn();
    ASSERT_THAT(account, ElementsAre(testing::SizeIs(32), testing::SizeIs(16)));
    // The restart keeps the home folder, so an equal account means that the ids were stored and
    // not drawn anew.
    restart();
    EXPECT_EQ(logIn(), account);
}

TEST_F(Channel, ThePayMethodAsksThePlayerFirstAndCancelPaysNothing) {
    countPayments();
    recharge("6", "12");
    EXPECT_THAT(channelSheet(),
                ElementsAre("Melka Pay", "Gold for Tarvo", "Order 12", "¥6.00", "Cancel", "Pay"));
    wait(30);
    EXPECT_THAT(traffic.requests("/pay_melka.php"), IsEmpty()) << "the sheet waits for the player";

    answerChannel(ChannelAnswer::Cancel);
    EXPECT_THAT(channelSheet(), IsEmpty());
    wait(kWordSeconds);
    EXPECT_THAT(traffic.requests("/pay_melka.php"), IsEmpty());
    EXPECT_EQ(payments, 0);
}

TEST_F(Channel, PayReportsOnlyWhatTheServerTookAndSaysSo) {
    countPayments();
    // The count runs on from row to row, which is why the one success stands last: 0, 0, then 1.
    const std::tuple<HttpFault, int, const char*> cases[] = {
        {HttpFault::unreachable(), 0, "Payment failed"},
        {HttpFault::replyWith(R"({"result":0})"), 0, "Payment failed"},
        {HttpFault::replyWith(R"({"result":1})"), 1, "Payment complete"},
    };
    for (const auto& [answer, expected, word] : cases) {
        // The reply is set for one request only, so each row sets its own before it pays.
        traffic.spoil("/pay_melka.php", answer);
        recharge("6", "12");
        answerChannel(ChannelAnswer::Pay);
        wait(0.2);
        EXPECT_THAT(channelSheet(), ElementsAre(word));
        EXPECT_EQ(payments, expected);
        wait(kWordSeconds);
        EXPECT_THAT(channelSheet(), IsEmpty());
    }
    EXPECT_EQ(traffic.requests("/pay_melka.php").back().body, "order_id=12&amount=6");
}

// What the log says of a refused payment is the reply's bytes, escaped where they would not show.
TEST_F(Channel, AGarbledPaymentReplyIsLoggedEscapedAndCut) {
    constexpr std::size_t kMostQuoted = 256;  // written out, so that a wider cut fails here
    // With 255 letters here, one more byte makes 256 and is quoted whole, while two make 257, so
    // the last is dropped and the full size is added.
    const std::string head = std::string(kMostQuoted - 1, 'a');
    const struct {
        std::string body;
        std::string logged;
    } cases[] = {
        {"\x1b[2J\rforged\n\\x00\xff", R"(\x1b[2J\x0dforged\x0a\x5cx00\xff)"},
        {head + "b", head + "b"},
        {head + "bc", head + "b... (257 bytes)"},
    };
    for (const auto& [body, logged] : cases) {
        std::vector<std::string> lines;
        Log::setSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
        traffic.spoil("/pay_melka.php", HttpFault::replyWith(body));
        recharge("6", "12");
        answerChannel(ChannelAnswer::Pay);
        wait(kWordSeconds + 0.2);
        // The sink writes to this row's lines, so it has to go before they do.
        Log::setSink({});
        EXPECT_THAT(lines, Contains("the payment was not taken: " + logged));
    }
}

TEST_F(Channel, TheSheetDimsTheGameBehindIt) {
    show(create<ColorLayer>(Color{200, 180, 160}));
    // Above the panel, which rises from the bottom edge; the frame's rows run from the top.
    const auto behindTheSheet = [this] { return picture().at(10, 10); };
    const Color game = behindTheSheet();
    recharge("6", "12");
    const Color dimmed = behindTheSheet();
    // Both bounds are shares of the undimmed colour: a red of 200 has to end above 50 and below
    // 120.
    for (const auto& [before, after] :
         {std::pair<int, int>(game.r, dimmed.r), {game.g, dimmed.g}, {game.b, dimmed.b}}) {
        EXPECT_LT(after, before * 0.6) << "the game is dimmed";
        EXPECT_GT(after, before * 0.25) << "and still shows through";
    }
}

// A game's layer at the front of the game's touch order.
class Foremost final : public Layer {
public:
    Foremost() { swallowTouchesAt(kForemostGamePriority); }
    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }

    static constexpr int kForemostGamePriority = -170;
    int touches = 0;
};

TEST_F(Channel, TheSheetTakesEveryTouchWhileItAsks) {
    const Foremost* game = show(create<Foremost>());
    recharge("6", "12");
    for (const Point place : {Point(5, 5), Point(480, 600), windowSize().center()}) tap(place);
    EXPECT_EQ(game->touches, 0);
    answerChannel(ChannelAnswer::Cancel);
    // A point that the sheet kept from the game now reaches it, which shows that the zero above
    // was the sheet's doing.
    tap(Point(5, 5));
    EXPECT_EQ(game->touches, 1);
}

TEST_F(Channel, TheNewestOrderTakesTheSheetAndTheOlderIsAbandoned) {
    countPayments();
    recharge("6", "1");
    recharge("30", "2");
    EXPECT_THAT(channelSheet(),
                ElementsAre("Melka Pay", "Gold for Tarvo", "Order 2", "¥30.00", "Cancel", "Pay"));
    answerChannel(ChannelAnswer::Cancel);
    EXPECT_THAT(channelSheet(), IsEmpty()) << "the abandoned order is not asked about again";

    // What comes while a payment is under way waits for its answer, and only the newest of it.
    HttpFault slowPayment = HttpFault::replyWith(R"({"result":1})");
    // A second's delay leaves time for orders 4 and 5 to arrive while order 3 is being paid.
    slowPayment.delaySeconds = 1;
    traffic.spoil("/pay_melka.php", slowPayment, kEveryTime);
    recharge("6", "3");
    answerChannel(ChannelAnswer::Pay);
    recharge("6", "4");
    recharge("30", "5");
    wait(1.2);
    EXPECT_THAT(channelSheet(), ElementsAre("Payment complete"));
    // Order 3 is answered after 1 second and its word stands until second 3; by 3.2 the sheet is
    // free to ask for order 5.
    wait(kWordSeconds);
    EXPECT_THAT(channelSheet(), Contains("Order 5"));
    answerChannel(ChannelAnswer::Pay);
    wait(1.2 + kWordSeconds);
    EXPECT_THAT(channelSheet(), IsEmpty());

    std::vector<std::string> paid;
    for (const HttpRequest& request : traffic.requests("/pay_melka.php")) paid.push_back(request.body);
    // Orders 1, 2 and 4 are missing: the first was replaced, the second cancelled, and the fourth
    // gave way to 5 while both waited.
    EXPECT_THAT(paid, ElementsAre("order_id=3&amount=6", "order_id=5&amount=30"));
    EXPECT_EQ(payments, 2);
}

TEST_F(Channel, TheSheetSpeaksTheGamesLanguage) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"sc", "Melka 支付", "确认支付"},
        {"tc", "Melka 支付", "確認付款"},
        {"jp", "Melka 決済", "支払う"},
    };
    for (const auto& [language, title, pay] : cases) {
        options.language = language;
        restart();
        recharge("30", "7");
        const std::vector<std::string> shown = channelSheet();
        // This check ends the test, because front and back of an empty list are undefined.
        ASSERT_FALSE(shown.empty()) << language;
        EXPECT_EQ(shown.front(), title);
        EXPECT_EQ(shown.back(), pay);
        EXPECT_THAT(shown, testing::Contains("¥30.00"));
    }
}

}  // namespace
}  // namespace tarvo
