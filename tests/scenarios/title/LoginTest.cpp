/*
 * Walks the road from launch to the game: router, login reply, server list, and the dialogs that
 * create an account or log in to one. Most tests spoil a reply by name before launch and then
 * check which alert appears, whether the next screen stays away, and whether OK leads on. Others
 * bound the size of the server list and of the replies. The last one starts inside the game and
 * checks that a late channel login is ignored there.
 */
#include "Classes/Manager/Account.h"
#include "Classes/Manager/ChannelEvents.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxHList.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

// Launches nothing itself, so that each test can set its options and spoil the traffic before the
// first request goes out.
class Title : public Scenario {
protected:
    Title() { usePlayer("veteran"); }

    std::string awaitAlert() {
        until("NUIAlert");
        return alertText();
    }

    void closeAlert() { tap("NUIAlert NUIControlButton"); }

    // Expects exactly as many fields on screen as there are texts: three when registering, two
    // when logging in. The assertion also keeps the loop from indexing past the fields found.
    void fillIn(const std::vector<std::string>& texts) {
        const auto fields = findAll("UxNativeTextField");
        ASSERT_EQ(fields.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            tap(fields[i]);
            // The backspaces clear up to 20 characters left from an earlier attempt, so the text
            // replaces the old one and is not appended to it.
            type(std::string(20, '\b') + texts[i]);
        }
    }

    // Without a channel the launch ends in an alert, which has to be closed before the login
    // button can be reached.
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

    // Set before OK is tapped, so that the second request meets it. This reply is well-formed JSON
    // but lacks the rest of the router's data, and must count as a failed connection too. The
    // third request gets the real reply, which makes three in all.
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
    // Gives the server list time to appear, so that its absence means something.
    wait(1);
    EXPECT_FALSE(isShown("SelectServerLayer"));
    ASSERT_EQ(java().calls("openURL").size(), 1u);
}

TEST_F(Title, TheServerListKeepsOneChoiceAndSurvivesARefusal) {
    traffic.spoil("login_melka", editReply([](JsonValue& reply) {
                      JsonValue& servers = reply["data"]["game_server"];
                      // Both entries start as copies of the real server. The second then gets its
                      // own number, a busy state and a forged token, so it can be chosen but not
                      // entered.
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
    // Nothing is selected yet, so confirming may only bring up the alert.
    tap("#m_ConfirmBtn");
    EXPECT_EQ(alertText(), text("serverstatus_error"));
    closeAlert();

    tap("SelectServerItem@1 #m_SelectBtn");
    tap("#m_ConfirmBtn");
    awaitAlert();
    closeAlert();
    // After the refusal the list must still work: choosing the first server releases the second,
    // and the game can be entered.
    tap("SelectServerItem@0 #m_SelectBtn");
    EXPECT_FALSE(find<ControlButton>("SelectServerItem@1 #m_SelectBtn")->isSelected());
    tap("#m_ConfirmBtn");
    until("MainScene");

    launch();
    until("SelectServerLayer");
    // The server entered before is now offered as the shortcut and already selected, so confirming
    // needs no choice.
    EXPECT_TRUE(find<ControlButton>("#m_LastServer")->isSelected());
    tap("#m_ConfirmBtn");
    until("MainScene");
}

// The login reply lists that many copies of the one real server, numbered from 1.
HttpFault manyServers(std::size_t count) {
    return editReply([count](JsonValue& reply) {
        JsonValue& data = reply["data"];
        // Copied out first, because the list it comes from is replaced below.
        const JsonValue real = data["game_server"][0];
        JsonArray servers(count, real);
        for (std::size_t i = 0; i < count; ++i) servers[i]["server_id"] = static_cast<int>(i + 1);
        data["game_server"] = std::move(servers);
        // The last server is also the one last played on, so a list that is cut loses the very
        // server its shortcut names.
        data["last_login_server"] = static_cast<int>(count);
    });
}

class LongServerList : public Title, public testing::WithParamInterface<std::size_t> {};

// Runs once with a list that just fits and once with one server too many. Either way only two or
// three cells may exist at a time, and they are checked at the start, after a drag and at the end.
TEST_P(LongServerList, IsCutToItsBoundAndGivesOnlyTheServersInViewACell) {
    const std::size_t listed = GetParam();
    const std::size_t kept = std::min(listed, Account::kMaxGameServers);
    std::string warnings;
    // The sink writes to a local string, so it is taken back as soon as the list is up.
    Log::setSink([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings += line;
    });
    traffic.spoil("login_melka", manyServers(listed));
    launch();
    until("SelectServerLayer");
    Log::setSink({});
    EXPECT_EQ(DatModule::sharedDatModule().loginData["data"]["game_server"].size(), kept);
    // The warning must appear exactly when something was cut, and stay away when the list just
    // fits.
    EXPECT_EQ(warnings.find("game servers") != std::string::npos, listed > kept) << warnings;
    // A server past the cut is not the shortcut's either.
    EXPECT_EQ(textOf("#m_LastServerNum") == "NO." + std::to_string(listed), listed == kept);

    auto* list = find<UxHList>("#m_ServerList");
    const auto cellsShowTheirServers = [&] {
        const auto cells = findAll("SelectServerItem");
        // Enough cells to fill the view and no more, however many servers are listed.
        EXPECT_THAT(cells.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
        for (Node* cell : cells) {
            // A cell's tag is its index in the list and the numbers start at 1, so tag 4 must read
            // NO.5. A cell reused for another server without being refilled would fail here.
            EXPECT_EQ(textOf(find(fmt::format("SelectServerItem@{} #m_ServerNum", cell->tag()))),
                      fmt::format("NO.{}", cell->tag() + 1));
        }
    };
    cellsShowTheirServers();
    // Cells bring touch layers with them; the count has to stay small and not grow with the list.
    // It is checked again after scrolling.
    EXPECT_LT(TouchDispatcher::shared().layers().size(), 50u);

    tap("SelectServerItem@1 #m_SelectBtn");
    const Rect second = find("SelectServerItem@1")->boundsInWorld();
    const Point middle = second.origin + Point{second.size.width / 2, second.size.height / 2};
    // Drags one and a half cells to the left, so the view comes to rest on other cells than those
    // it began with.
    drag(middle, middle - Point{1.5f * second.size.width, 0});
    wait(1);
    cellsShowTheirServers();

    list->setScrollEnd();
    frame();
    cellsShowTheirServers();
    const std::string last = fmt::format("SelectServerItem@{}", kept - 1);
    // Tags end at kept - 1, so a cell with this tag would stand for a server past the cut.
    EXPECT_FALSE(isShown(fmt::format("SelectServerItem@{}", kept)));
    tap(last + " #m_SelectBtn");
    // Scrolling away and back shows that the choice belongs to the server and not to the cell: the
    // second server, chosen earlier, stays released, and the last is still selected when it
    // returns.
    list->setScrollBegin();
    frame();
    EXPECT_FALSE(find<ControlButton>("SelectServerItem@1 #m_SelectBtn")->isSelected());
    list->setScrollEnd();
    frame();
    EXPECT_TRUE(find<ControlButton>(last + " #m_SelectBtn")->isSelected());
    EXPECT_LT(TouchDispatcher::shared().layers().size(), 50u);

    tap("#m_ConfirmBtn");
    // The last index is kept - 1 and its number one higher, so the server confirmed must have the
    // id kept.
    EXPECT_EQ(DatModule::sharedDatModule().gameServerInfo["server_id"].asInt(), static_cast<int>(kept));
    until("UpgradeLayer");
}

INSTANTIATE_TEST_SUITE_P(JustUnderAndJustPastItsBound, LongServerList,
                         testing::Values(Account::kMaxGameServers, Account::kMaxGameServers + 1));

// The reply, with spaces inside its object up to that many bytes.
HttpFault paddedTo(std::size_t bytes) {
    return HttpFault::rewrite([bytes](std::string body) {
        // Drops whatever follows the last brace, so that the brace is the final byte and the
        // spaces go right before it. JSON ignores them there: {"a":1} padded to 10 bytes gets
        // three spaces after the 1. The wanted size must not be below the body's own, as the
        // subtraction is unsigned.
        body.erase(body.rfind('}') + 1);
        body.insert(body.size() - 1, bytes - body.size(), ' ');
        return body;
    });
}

TEST_F(Title, AFormReplyPastItsBoundIsRefusedUnreadAsOneThatDoesNotParse) {
    // Written out, so that a wider bound fails here.
    constexpr std::size_t kBound = std::size_t{4} << 20;
    const struct {
        std::string about;
        std::size_t bytes;
        const char* alert;  // none: the road goes on to the next screen
        const char* next;
    } cases[] = {
        {"router", kBound, nullptr, "SelectServerLayer"},
        {"router", kBound + 1, "warning_connection", "SelectServerLayer"},
        {"login_melka", kBound, nullptr, "SelectServerLayer"},
        {"login_melka", kBound + 1, "warning_systemerror", "SelectServerLayer"},
        {"/game/", kBound, nullptr, "UpgradeLayer"},
        {"/game/", kBound + 1, "warning_systemerror", "UpgradeLayer"},
    };
    for (const auto& [about, bytes, alert, next] : cases) {
        SCOPED_TRACE(fmt::format("{} of {} bytes", about, bytes));
        // Clears what the case before may have left, so that only this case's reply is padded.
        traffic.mend();
        traffic.spoil(about, paddedTo(bytes));
        launch();
        // This request is sent only after a server has been chosen and confirmed; the other two go
        // out during launch.
        if (about == "/game/") {
            tap(until("SelectServerItem #m_SelectBtn"));
            tap("#m_ConfirmBtn");
        }
        if (!alert) {
            until(next);
            continue;
        }
        EXPECT_EQ(awaitAlert(), text(alert));
        wait(1);
        EXPECT_FALSE(isShown(next));
    }
}

TEST_F(Title, AnAccountReplyPastItsBoundIsRefusedUnreadAsOneThatDoesNotParse) {
    constexpr std::size_t kBound = std::size_t{4} << 20;
    options.noChannel = true;
    for (const std::size_t bytes : {kBound + 1, kBound}) {
        SCOPED_TRACE(bytes);
        traffic.spoil("register", paddedTo(bytes));
        launch();
        openAccountDialog();
        // The name carries the size, guan4194305 and then guan4194304, so the second registration
        // does not ask for the name already used by the first.
        fillIn({fmt::format("guan{}", bytes), "peach123", "peach123"});
        tap("#m_RegisterBtn");
        if (bytes <= kBound) {
            until("SelectServerLayer");
            continue;
        }
        EXPECT_EQ(awaitAlert(), text("warning_systemerror"));
        // A refused reply leaves the player in the dialog, where the attempt can be repeated.
        EXPECT_TRUE(isShown("CreateAccountLayer"));
        EXPECT_FALSE(isShown("SelectServerLayer"));
    }
}

TEST_F(Title, AnAccountIsCreatedAndThenLoggedInTo) {
    // Holds a character outside ASCII as well as & and =, which separate fields in a form, so the
    // name arrives whole only if it is escaped on the way.
    const std::string name = "刘&x=y";
    options.noChannel = true;
    launch();
    openAccountDialog();
    // The two passwords differ in the last digit; this has to be noticed before any request is
    // sent.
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
    // An alert that starts with error_ would be showing the bare key of a message instead of its
    // text.
    EXPECT_THAT(awaitAlert(), testing::Not(testing::StartsWith("error_")));
    closeAlert();
    fillIn({name, "peach123"});
    tap("LoginLayer #m_LoginBtn");
    EXPECT_EQ(textOf(until("SelectServerLayer #m_CurID")), name);
    enter();
    // The same id proves that logging in found the account created above and did not make a new
    // one.
    EXPECT_EQ(GamePlayerMgr::sharedPlayer().getPlayerUID(), created);
    expectInStep();
}

TEST_F(Title, AVisitorRegistersUnderAName) {
    options.noChannel = true;
    launch();
    // Put in place after launch and before the dialog opens, which shows the visitor's id from it.
    // Registering must then replace that id with the chosen name.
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
    // Forgets the requests made so far, so that a login request found below can only come from the
    // report.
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
