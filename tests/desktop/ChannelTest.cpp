#include "Classes/Manager/ChannelEvents.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

constexpr const char* kSdk = "com/orvex/TarvoQV/Tarvo";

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
};

TEST_F(Channel, AHomeFolderKeepsItsAccount) {
    const std::vector<std::string> account = logIn();
    ASSERT_THAT(account, testing::ElementsAre(testing::SizeIs(32), testing::SizeIs(16)));
    restart();
    EXPECT_EQ(logIn(), account);
}

TEST_F(Channel, APaymentIsReportedOnlyWhenTheServerTookIt) {
    int payments = 0;
    ChannelEvents::shared().onPaySuccess = [&payments] { ++payments; };
    const std::pair<HttpFault, int> cases[] = {
        {HttpFault::unreachable(), 0},
        {HttpFault::replyWith(R"({"result":0})"), 0},
        {HttpFault::replyWith(R"({"result":1})"), 1},
    };
    for (const auto& [answer, expected] : cases) {
        traffic.spoil("/pay_melka.php", answer);
        callJava(kSdk, "recharge", std::string("6"), std::string("12"));
        wait(1);
        EXPECT_EQ(payments, expected);
    }
    EXPECT_EQ(traffic.requests("/pay_melka.php").back().body, "order_id=12&amount=6");
}

}  // namespace
}  // namespace tarvo
