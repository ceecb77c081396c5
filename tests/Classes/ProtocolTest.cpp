// The request batch and the senders, over real HTTP to the local server.
#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/NetModule.h"
#include "base/BodyContainer.h"
#include "base/BuildSettings.h"
#include "base/Crypto.h"
#include "base/Log.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "libs/others/AESCryptoiPhone/PqCryptor.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Long enough for a scene request to be carried out.
constexpr double kSwitchSeconds = 1;

// The text must be valid JSON, because the parse result is unwrapped without a check.
JsonValue parsed(std::string_view text) {
    return JsonValue::parse(text).value();
}

// Stands in for the server: the reply to a batch is this JSON.
HttpFault answer(std::string_view reply) {
    // The text is packed and encrypted like a real body, so a test reaches the reading of the JSON
    // itself. Raw text given to replyWith, such as the "<html>" below, is refused earlier.
    return HttpFault::replyWith(wrapBody(reply, aesEncrypt).value());
}

// A reply with that status whose body, past the bound of a reply, is dropped unread.
HttpFault statusWithLargeBody(int code) {
    // The server is not asked, so the status and body come from alter alone. The body is 4 *
    // 1048576 + 1 = 4194305 bytes, one past the bound.
    return {.reachesServer = false, .alter = [code](HttpResponse& response) {
                response.status = code;
                response.body.assign((std::size_t{4} << 20) + 1, 'x');
            }};
}

// The delta is pasted in as JSON source, not quoted, so "null" becomes a JSON null and an object
// must arrive complete with its braces.
HttpFault answerWithDelta(const std::string& delta) {
    return answer(R"({"result":[{"data":{"result":1,"base_data":)" + delta + "}}]}");
}

// A screen that notes what it is told.
struct Listener final : Node {
    bool init() override {
        NotificationCenter::shared().observe(this, &Listener::onUpdate, Notification::UiUpdate);
        return true;
    }

    void onUpdate(Object* object) {
        std::string digits;
        // The string has one digit per flag, with flag 0 leftmost: "100000001" means that flags 0
        // and 8 are set and the seven between them are not.
        for (int i = 0; i < UPDATE_FLAG_COUNT; ++i)
            digits += as<UpdateFlags>(object)->has(UPDATE_FLAG(i)) ? '1' : '0';
        flags.push_back(digits);
    }

    // Since each callback adds one entry, the length of results tells how many callbacks ran and
    // the values tell how they ended. An empty list therefore proves that no callback was made.
    void onReply(const CallReply& reply) { results.push_back(reply.ok()); }

    std::vector<std::string> flags;
    std::vector<bool> results;
};

class Protocol : public SignedIn {
protected:
    void SetUp() override {
        SignedIn::SetUp();
        screen = show(create<Listener>());
        // This comes after the sign-in, so that the calls made by signing in are not counted and
        // requests().at(0) is the first one of the test itself.
        traffic.forget();
    }
    void TearDown() override { screen = nullptr; }

    // The screen is the target of the callback as well as its receiver, so a pending request keeps
    // it alive.
    ReplyCallback note() { return {screen.get(), &Listener::onReply}; }

    // One ordinary call that meets that fate.
    void exchange(HttpFault fault) {
        // The fault has to be in place before the request is made. It is used up by one matching
        // call, so a test that runs through cases can set a new one each time. The loading layer
        // must appear at once, before any frame, and be gone when the exchange has ended, whatever
        // its outcome.
        traffic.spoil("samurai.lock", std::move(fault));
        HttpNetworkManager::requestLockSamuri(note(), "1");
        EXPECT_TRUE(isShown("LoadingLayer"));
        frame();
        EXPECT_FALSE(isShown("LoadingLayer"));
    }

    bool returnsToTitle() {
        // Holding a reference keeps the old scene from being freed during the wait. Otherwise a
        // new scene could be allocated at the same address and the comparison would see no change.
        const Ref<Node> before = scene();
        wait(kSwitchSeconds);
        return scene() != before;
    }

    Ref<Listener> screen;
};

TEST_F(Protocol, EachCallbackOfABatchSeesTheCallsBeforeItMergedButNotItsOwn) {
    const std::string phases[] = {"tutorial_name", "tutorial_area"};
    // Neither phase is in the record at the start, so both read as 0 and the sum in the callback
    // counts merged phases only.
    editPlayer([](JsonValue& player) { player["tutorial"] = JsonObject{{"tutorial_battle", 0}}; });

    std::vector<int> phasesDone;
    auto* batch = create<NetModule>();
    const auto countPhases = [&](const CallReply& reply) {
        EXPECT_TRUE(reply.ok());
        // The sum is taken while the callback runs. In the first callback nothing is merged yet,
        // which gives 0 + 0 = 0; in the second the first call's phase is there but its own is not,
        // which gives 1 + 0 = 1.
        phasesDone.push_back(data("tutorial." + phases[0]).asInt() + data("tutorial." + phases[1]).asInt());
    };
    for (const std::string& phase : phases) {
        batch->addRequest({screen.get(), countPhases}, "tutorial.save_progress", {JsonObject{{phase, 1}}});
    }
    batch->send();
    frame();

    EXPECT_THAT(phasesDone, ElementsAre(0, 1));
    expectInStep();
}

TEST_F(Protocol, TheFlagsTellWhatADeltaHolds) {
    // The rows are compared with these starting values. In the first, cp rises from 5 to 6 and
    // sets flag 0, while the equal sp sets nothing. In the second, sp rises to 6 and sets flag 1,
    // but the falling cp leaves flag 0 clear. The samurai row lacks flag 8, which every row with
    // user data has.
    DatModule::sharedDatModule().userData["user"] = parsed(R"({"sp":5,"cp":5})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"user":{"cp":6,"sp":5}})", "100000001"},
        {R"({"user":{"cp":2,"sp":6}})", "010000001"},
        {R"({"user":{"last_sp_regrow_time":1}})", "001000001"},
        {R"({"user":{"last_cp_regrow_time":1}})", "000100001"},
        {R"({"user":{"level":21}})", "000010001"},
        {R"({"user":{"exp":0}})", "000001001"},
        {R"({"samurai":{"1":{}}})", "000000100"},
        {R"({"user":{"is_buy_gold":1}})", "000000011"},
    };
    for (const auto& [delta, flags] : cases) {
        exchange(answerWithDelta(delta));
        // Taking the list out empties it for the next row, so each row is matched against its own
        // notification alone.
        EXPECT_THAT(std::exchange(screen->flags, {}), ElementsAre(flags)) << delta;
    }
    // A null delta sends no notification here, unlike the call with merging off in the next test,
    // which still sends one with no flag set.
    exchange(answerWithDelta("null"));
    EXPECT_THAT(screen->flags, IsEmpty());
}

TEST_F(Protocol, WithMergeOffOnlyTheTopBarsValuesAreCopied) {
    // This is a copy taken before the calls. Comparing the whole record later also shows that sp
    // and the unknown samurai were left out.
    JsonValue expected = data();
    expected["user"]["exp"] = 77;
    expected["user"]["level"] = 33;
    // Two faults for the same method are used in the order they were added: step 0 gets the user
    // values and step 1 gets the null.
    traffic.spoil(
        "stage.move",
        answerWithDelta(R"({"user":{"exp":77,"level":33,"sp":999},"samurai":{"9999":{"sid":101}}})"));
    traffic.spoil("stage.move", answerWithDelta("null"));
    for (int step = 0; step < 2; ++step) HttpNetworkManager::requestExploreData(note(), 1001, step);
    frame();

    EXPECT_EQ(data(), expected);
    // Flags 4 and 5 stand for the level and exp that were copied. The sp in the same delta sets no
    // flag, and neither does the samurai entry.
    EXPECT_THAT(screen->flags, ElementsAre("000011000", "000000000"));
}

// The code may stand under "data" or "err" and picks the text error_<code>, except that -1 is told
// as a connection problem. A result given as the string "1" does not count as success, and without
// a code it falls back to the system error.
TEST_F(Protocol, ARefusalIsExplainedAndStillReachesTheCallback) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"result":0,"data":11002})", "error_11002"},
        {R"({"result":0,"err":11001})", "error_11001"},
        {R"({"result":0,"data":-1})", "warning_connection"},
        {R"({"result":"1"})", "warning_systemerror"},
    };
    for (const auto& [response, key] : cases) {
        // Doubled braces are how fmt writes a single one. The first row becomes
        // {"result":[{"data":{"result":0,"data":11002}}]}.
        exchange(answer(fmt::format(R"({{"result":[{{"data":{}}}]}})", response)));
        EXPECT_EQ(alertText(), text(key));
    }
    EXPECT_THAT(screen->results, ElementsAre(false, false, false, false));
    EXPECT_FALSE(returnsToTitle());
}

// Of the statuses tried, 500, 503 and 505 blame the system, while 404 and 506 read like an
// unreachable server. An oversized body does not change that choice. A well-formed reply without
// "result" goes back to the title with no alert at all.
TEST_F(Protocol, AFailedExchangeReturnsToTheTitleWithoutACallback) {
    const std::pair<HttpFault, const char*> cases[] = {
        {HttpFault::unreachable(), "warning_connection"},
        {HttpFault::status(404), "warning_connection"},
        {HttpFault::status(500), "warning_systemerror"},
        {HttpFault::status(505), "warning_systemerror"},
        {HttpFault::status(506), "warning_connection"},
        {statusWithLargeBody(404), "warning_connection"},
        {statusWithLargeBody(503), "warning_systemerror"},
        {HttpFault::replyWith("<html>"), "warning_systemerror"},
        {answer(R"({"other":1})"), ""},
    };
    for (const auto& [fault, key] : cases) {
        exchange(fault);
        EXPECT_EQ(alertText(), text(key));
        EXPECT_TRUE(returnsToTitle()) << key;
        // The alert is checked again after the scene change, because it has to outlive the screen
        // on which it was raised.
        EXPECT_EQ(alertText(), text(key)) << "on the title";
        // An alert left open would still be there in the next row and could pass for that row's
        // own. The row with the empty key has none to close.
        if (*key != '\0') tap("NUIAlert #m_pMenuItemButtonOK");
    }
    EXPECT_THAT(screen->results, IsEmpty());
}

// Both requests are sent before the frame, so both failures are handled before the scene changes.
// The later text replaces the earlier one instead of queuing behind it, which is why a single tap
// leaves no alert.
TEST_F(Protocol, OfTwoExchangesThatFailInARowTheTitleSaysTheLater) {
    traffic.spoil("samurai.lock", HttpFault::unreachable());
    traffic.spoil("samurai.lock", HttpFault::status(500));
    HttpNetworkManager::requestLockSamuri(note(), "1");
    HttpNetworkManager::requestLockSamuri(note(), "2");
    frame();
    EXPECT_TRUE(returnsToTitle());
    EXPECT_EQ(findAll("NUIAlert").size(), 1u);
    EXPECT_EQ(alertText(), text("warning_systemerror"));
    tap("NUIAlert #m_pMenuItemButtonOK");
    EXPECT_FALSE(isShown("NUIAlert"));
}

// Written out, so that a wider bound in NetModule fails here.
constexpr std::size_t kReplyBound = std::size_t{4} << 20;

// A reply of that many bytes once unpacked, with a long text in the response, so that a screen would read it.
std::string replyOf(std::size_t bytes) {
    const std::string start = R"({"result":[{"data":{"result":1,"note":")";
    const std::string end = R"("}}]})";
    // The frame of the JSON takes 39 + 5 = 44 bytes, so a reply of 4194304 bytes holds 4194260
    // times 'x'. A size under 44 would wrap around in the unsigned subtraction.
    return start + std::string(bytes - start.size() - end.size(), 'x') + end;
}

// The bound applies twice. A stored body is a little longer than its text, so a text of exactly
// the bound is too long on arrival, while 64 bytes less leaves room for the wrapping. A compressed
// body arrives small, so there the unpacked size decides: the bound itself passes and one byte
// more does not.
TEST_F(Protocol, AReplyPastItsBoundAsItArrivesOrOnceUnpackedIsRefusedUnread) {
    const struct {
        std::size_t bytes;
        BodyPacking packing;
        bool read;
    } cases[] = {
        {kReplyBound - 64, BodyPacking::Stored, true},
        {kReplyBound, BodyPacking::Stored, false},
        {kReplyBound, BodyPacking::Compressed, true},
        {kReplyBound + 1, BodyPacking::Compressed, false},
    };
    for (const auto& [bytes, packing, read] : cases) {
        exchange(HttpFault::replyWith(wrapBody(replyOf(bytes), aesEncrypt, packing).value()));
        // The expected list holds one true for a reply that is read and is empty for a refused
        // one, which must not reach the callback.
        EXPECT_EQ(std::exchange(screen->results, {}), std::vector<bool>(read ? 1 : 0, true)) << bytes;
        EXPECT_EQ(alertText(), read ? "" : text("warning_systemerror")) << bytes;
        EXPECT_EQ(returnsToTitle(), !read) << bytes;
        // The title keeps the alert until it is answered.
        if (!read) tap("NUIAlert #m_pMenuItemButtonOK");
    }
}

// A few bytes of packed reply could otherwise ask for many times the bound before it is measured.
TEST_F(Protocol, APackedReplyIsUnpackedNoFurtherThanItsBound) {
    for (const std::size_t bytes : {kReplyBound, kReplyBound + 1}) {
        const std::string text = replyOf(bytes);
        const std::string body = wrapBody(text, aesEncrypt, BodyPacking::Compressed).value();
        // When the text would pass the limit, the packed body comes back unchanged, and that is
        // how a caller can tell that nothing was unpacked.
        EXPECT_EQ(PqCryptor::decryptDataToString(body, kReplyBound), bytes <= kReplyBound ? text : body)
            << bytes;

        // NetModule's own reading of the same reply.
        exchange(HttpFault::replyWith(body));
        EXPECT_EQ(std::exchange(screen->results, {}).size(), bytes <= kReplyBound ? 1u : 0u) << bytes;
        if (bytes > kReplyBound) tap("NUIAlert #m_pMenuItemButtonOK");
    }
}

TEST_F(Protocol, WithoutTheCipherNothingLeavesInTheClear) {
    allowAssertions();
    // The Java side now gives no result for "encrypt". The request is still recorded, but its body
    // must be empty rather than hold the plain text.
    java().replace("encrypt", std::nullopt);
    HttpNetworkManager::requestPlayerInit(note());
    frame();
    EXPECT_EQ(traffic.requests().at(0).body, "");
    EXPECT_TRUE(isShown("NUIAlert"));
}

TEST_F(Protocol, AResultWithoutTheCallOnlyEndsTheWait) {
    // One result is an empty list and the other is not a list. Neither has an entry for the call,
    // so no callback runs, yet exchange still checks that the loading layer goes away.
    for (const char* reply : {R"({"result":[]})", R"({"result":7})"}) exchange(answer(reply));
    EXPECT_THAT(screen->results, IsEmpty());
    EXPECT_FALSE(returnsToTitle());
}

TEST_F(Protocol, AnEndedSessionReturnsToTheTitleOnceTheAlertIsRead) {
    // A speed other than 1 is set so that the check at the end can show the return to the title
    // resetting it.
    Scheduler::shared().setTimeScale(3);
    // The reply is not faked here: the local server itself turns down the unknown session.
    DatModule::sharedDatModule().serverLoginData["data"]["sid"] = "stale";
    HttpNetworkManager::requestPlayerInit(note());
    // This wait also lets the exchange finish. The scene must stay as it is until the alert is
    // answered, unlike a failed exchange, which changes it without a tap.
    EXPECT_FALSE(returnsToTitle());
    EXPECT_EQ(alertText(), text("err_id_3"));

    tap("NUIAlert #m_pMenuItemButtonOK");
    EXPECT_TRUE(returnsToTitle());
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
    EXPECT_THAT(screen->results, IsEmpty());
}

TEST_F(Protocol, AnErrorIdOnOneCallStopsTheDispatchThere) {
    // One reply answers all three calls, matched by position. The first is merged and reported,
    // the err_id of the second ends the dispatch, and the third is not looked at, so gold stays 1
    // and does not become 3.
    traffic.spoil("first", answer(R"({"result":[
        {"data":{"result":1,"base_data":{"user":{"gold":1}},"broadcast":[{"id":5}]}},
        {"err_id":7},
        {"data":{"result":1,"base_data":{"user":{"gold":3}}}}]})"));
    auto* batch = create<NetModule>();
    for (const char* method : {"first", "second", "third"}) batch->addRequest(note(), method);
    batch->send();
    frame();

    EXPECT_THAT(screen->results, ElementsAre(true));
    EXPECT_EQ(data("user.gold"), 1);
    EXPECT_EQ(DatModule::sharedDatModule().broadcasts.size(), 1U);
    EXPECT_EQ(alertText(), "err_id_7");
}

TEST_F(Protocol, AScreenThatHasLeftLivesUntilItsReplyIsHandled) {
    HttpFault late = answerWithDelta(R"({"user":{"gold":1}})");
    late.delaySeconds = 1;
    traffic.spoil("samurai.forge", late);
    const Weak<Listener> leaver = screen;
    // The callback captures nothing, so it is the target it was given that holds the screen.
    HttpNetworkManager::requestSamuriForge(
        {screen.get(), [](const CallReply& reply) { reply.mergeBaseData(); }}, "1", "2");
    // The exchange clears the fixture's reference first, and the temporary keeps the node alive
    // through removeFromParent. After this statement the pending request is what keeps it.
    std::exchange(screen, nullptr)->removeFromParent();

    // The reply takes 1 second, so this looks while it is still on its way and the next wait ends
    // at 1.5 seconds, after it was handled.
    wait(0.5);
    EXPECT_NE(leaver.get(), nullptr);
    wait(1);
    EXPECT_EQ(data("user.gold"), 1);
    EXPECT_EQ(leaver.get(), nullptr);
}

TEST_F(Protocol, SendersWriteTheirArgumentsInTheKindsThatTheServerReads) {
    traffic.spoil("gateway.php", answerWithDelta("null"), kEveryTime);
    const JsonValue team = parsed(R"({"1":"7"})");
    HttpNetworkManager::requestSaveTutorial({}, team);
    // With nobody to purge, no call is made: the full list compared below has a single
    // samurai.purge, from the later request.
    HttpNetworkManager::requestSamuriPurge({}, "7", {});
    EXPECT_FALSE(isShown("LoadingLayer"));

    HttpNetworkManager::requestExploreData({}, 1001, 3);
    HttpNetworkManager::requestBattleData({}, 1001, 3, team, nullptr);
    HttpNetworkManager::requestSamuriSyn({}, "7", {"8", "9"});
    HttpNetworkManager::requestSamuriPurge({}, "7", {"8", "9"});
    HttpNetworkManager::requestFormularSynthesis({}, "4", HttpNetworkManager::Payment::Gold);
    // The comparison is strict about kinds. stage.move writes its numbers as strings, while
    // arena.stage_battle writes them as numbers and turns the null argument into {}. samurai.merge
    // sends the whole list, but samurai.purge sends just its first entry, "8".
    EXPECT_EQ(JsonValue(traffic.calls()), parsed(R"([
        ["tutorial.save_progress", {"1":"7"}],
        ["stage.move", "1001", "3"],
        ["arena.stage_battle", 1001, 3, {"1":"7"}, {}],
        ["samurai.merge", "7", ["8","9"]],
        ["samurai.purge", "7", "8"],
        ["pack.compose", "4", "1"]])"));
}

TEST_F(Protocol, APasswordCannotAddOrCutAField) {
    const std::string password = "a&username=b+é%";
    std::vector<int> results;
    const FormCallback noteResult{screen.get(), [&](const HttpResponse& response) {
                                      results.push_back(parsed(response.body).get("result").asInt());
                                  }};
    HttpNetworkManager::requestRegisterAccount(noteResult, "liubei", password);
    // If the "&" were sent as it is, the stored password would end there and "a" would be enough
    // to log in. The 0 expected for this attempt rules that out.
    HttpNetworkManager::requsetLoginNew(noteResult, "liubei", "a");
    HttpNetworkManager::requsetLoginNew(noteResult, "liubei", password);
    frame();

    EXPECT_THAT(results, ElementsAre(1, 0, 1));
    // The expression must match the whole body, and each variable field excludes "&", so an extra
    // or split field would fail it.
    EXPECT_THAT(
        traffic.requests("/register.php").at(0).body,
        testing::MatchesRegex(
            "&sig=[0-9a-f]{32}&uuid=[^&]+&username=liubei&password=[^&]+&platform=android&machine=[^&]+"));
}

TEST_F(Protocol, AVisitorSignsTheStoredUuidBeforeItIsEncoded) {
    UserSettings::shared().setString(Account::kUuidSetting, "a:b");
    HttpNetworkManager::requestVisitorLogin({});
    // The signature is made from the raw "a:b", although the field itself carries a%3Ab. Signing
    // the encoded form would give a different value.
    EXPECT_THAT(
        traffic.requests("/visitor_login.php").at(0).body,
        testing::StartsWith("&sig=" + clientSignature("a:b") + "&uuid=a%3Ab&platform=android&machine="));
}

TEST_F(Protocol, TheVerboseLogHoldsNoSecrets) {
    std::string log;
    Log::setVerbose(true);
    Log::setSink([&log](Log::Level, std::string_view line) { log += line; });
    HttpNetworkManager::requestRegisterAccount({}, "liubei", "peachgarden");
    auto* batch = create<NetModule>();
    batch->addRequest({}, "shop.finish_order", {JsonObject{{"tid", "12"}, {"receipt", "paidinfull"}}});
    batch->send();
    frame();
    // The sink refers to the local log string, so it has to be removed before that string goes out
    // of scope.
    Log::setSink({});
    Log::setVerbose(false);

    // Finding the method name shows that the call was logged at all. Without this, an empty log
    // would pass the checks for secrets.
    EXPECT_THAT(log, HasSubstr("shop.finish_order"));
    const std::string_view sid = DatModule::sharedDatModule().serverLoginData.get("data")["sid"].asString();
    for (const std::string_view secret :
         {sid, {"peachgarden"}, {"paidinfull"}, build::kDataSalt, build::kCipherKey}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string(secret))));
    }
    EXPECT_EQ(traffic.calls("shop.finish_order").at(0).get(1)["receipt"], "paidinfull");
}

TEST_F(Protocol, ATutorialPhaseIsDoneAtOnceAndUndoneByARefusal) {
    GameManager& manager = GameManager::sharedGameManager();
    // The signed-in player has already finished the battle, which makes any key count as done. The
    // record is therefore erased before single phases are tried.
    EXPECT_TRUE(manager.isTutorialDoneBykey("any phase, once the battle is done"));

    DatModule::sharedDatModule().userData.erase("tutorial");
    traffic.spoil("tutorial.save_progress", refuse(10001));
    manager.saveTutorialProgress("tutorial_name");
    manager.saveTutorialProgress("tutorial_area");
    // No frame has run yet, so this reads the mark set by the client itself. The one refusal then
    // meets the first save, which is undone, while the second is accepted and stays.
    EXPECT_TRUE(manager.isTutorialDoneBykey("tutorial_name"));
    frame();
    EXPECT_FALSE(manager.isTutorialDoneBykey("tutorial_name"));
    EXPECT_TRUE(manager.isTutorialDoneBykey("tutorial_area"));
    EXPECT_FALSE(manager.istutorialEnd());
}

}  // namespace
}  // namespace tarvo
