#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

class Title : public Scenario {
protected:
    Title() { usePlayer("veteran"); }

    std::string awaitAlert() {
        until("NUIAlert");
        return alertText();
    }

    void closeAlert() { tap("NUIAlert NUIControlButton"); }

    void fillIn(const std::vector<std::string>& texts) {
        const auto fields = findAll("UxNativeTextField");
        ASSERT_EQ(fields.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            tap(fields[i]);
            type(std::string(20, '\b') + texts[i]);
        }
    }

    void openAccountDialog() {
        awaitAlert();
        closeAlert();
        tap("#OnLogin");
    }
};

TEST_F(Title, ARouterThatIsDownIsAskedAgainAtEachOk) {
    traffic.spoil("router", HttpFault::unreachable());
    launch();
    EXPECT_EQ(awaitAlert(), text("warning_connection"));

    traffic.spoil("router", HttpFault::replyWith(R"({"result":"1"})"));
    closeAlert();
    EXPECT_EQ(awaitAlert(), text("warning_connection"));

    closeAlert();
    until("SelectServerLayer");
    EXPECT_EQ(traffic.requests("router").size(), 3u);
}

TEST_F(Title, AForcedUpgradeLeadsOnlyToTheDownloadPage) {
    traffic.spoil(
        "login_melka", editReply([](JsonValue& reply) {
            reply["data"]["client_upgrade"] = JsonObject{
                {"current_version", "9.0"}, {"force_upgrade", 1}, {"upgrade_url", "https://example.org/new"}};
        }));
    launch();
    EXPECT_EQ(awaitAlert(), text("error_id_android"));
    closeAlert();
    wait(1);
    EXPECT_FALSE(isShown("SelectServerLayer"));
    ASSERT_EQ(java().calls("openURL").size(), 1u);
}

TEST_F(Title, TheServerListKeepsOneChoiceAndSurvivesARefusal) {
    traffic.spoil("login_melka", editReply([](JsonValue& reply) {
                      JsonValue& servers = reply["data"]["game_server"];
                      servers = JsonArray{servers[0], servers[0]};
                      servers[1]["server_id"] = 12;
                      servers[1]["server_status"] = 3;
                      servers[1]["select_token"] = "forged";
                  }));
    launch();
    until("SelectServerLayer");
    EXPECT_FALSE(isShown("#m_LastServer"));
    EXPECT_EQ(textOf("SelectServerItem@1 #m_ServerNum"), "NO.12");
    EXPECT_EQ(textOf("SelectServerItem@1 #m_ServerState"), text("serverstatus_busy"));
    tap("#m_ConfirmBtn");
    EXPECT_EQ(alertText(), text("serverstatus_error"));
    closeAlert();

    tap("SelectServerItem@1 #m_SelectBtn");
    tap("#m_ConfirmBtn");
    awaitAlert();
    closeAlert();
    tap("SelectServerItem@0 #m_SelectBtn");
    EXPECT_FALSE(find<ControlButton>("SelectServerItem@1 #m_SelectBtn")->isSelected());
    tap("#m_ConfirmBtn");
    until("MainScene");

    launch();
    until("SelectServerLayer");
    EXPECT_TRUE(find<ControlButton>("#m_LastServer")->isSelected());
    tap("#m_ConfirmBtn");
    until("MainScene");
}

TEST_F(Title, AnAccountIsCreatedAndThenLoggedInTo) {
    const std::string name = "刘&x=y";
    options.noChannel = true;
    launch();
    openAccountDialog();
    fillIn({name, "peach123", "peach124"});
    tap("#m_RegisterBtn");
    EXPECT_EQ(alertText(), text("login_hint2"));
    EXPECT_TRUE(traffic.requests("register").empty());
    closeAlert();
    fillIn({name, "peach123", "peach123"});
    tap("#m_RegisterBtn");
    enter();
    const int created = GamePlayerMgr::sharedPlayer().getPlayerUID();
    EXPECT_NE(created, 0);

    launch();
    openAccountDialog();
    tap("CreateAccountLayer #m_CancelBtn");
    fillIn({name, "wrong123"});
    tap("LoginLayer #m_LoginBtn");
    EXPECT_THAT(awaitAlert(), testing::Not(testing::StartsWith("error_")));
    closeAlert();
    fillIn({name, "peach123"});
    tap("LoginLayer #m_LoginBtn");
    EXPECT_EQ(textOf(until("SelectServerLayer #m_CurID")), name);
    enter();
    EXPECT_EQ(GamePlayerMgr::sharedPlayer().getPlayerUID(), created);
    expectInStep();
}

TEST_F(Title, AVisitorRegistersUnderAName) {
    options.noChannel = true;
    launch();
    DatModule::sharedDatModule().checkAccountData =
        *JsonValue::parse(R"({"data": {"status": 1, "detail": {"uuid": "visitor-7"}}})");
    openAccountDialog();
    EXPECT_EQ(textOf("Register #m_CurID"), "visitor-7");
    fillIn({"xuande", "peach123", "peach123"});
    tap("#m_RegisterBtn");
    EXPECT_EQ(textOf(until("SelectServerLayer #m_CurID")), "xuande");
}

TEST_F(Veteran, AChannelLoginDuringTheGameChangesNothing) {
    open(LAYER_ID_SHOP);
    tap("UIStore #m_chargeBtn");  // which makes the shop the bridge's current layer
    const int player = GamePlayerMgr::sharedPlayer().getPlayerUID();
    traffic.forget();
    ChannelEvents::reportLogin("another-secret", "another-user");
    wait(6);  // the purchase is confirmed meanwhile
    EXPECT_TRUE(traffic.requests("login_melka").empty());
    EXPECT_FALSE(isShown("SelectServerLayer"));
    EXPECT_EQ(GamePlayerMgr::sharedPlayer().getPlayerUID(), player);
    expectInStep();
}

}  // namespace
}  // namespace tarvo
