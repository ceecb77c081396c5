/*
 * Posts login, registration and router forms to a running server and checks which are accepted,
 * which code refuses the others, and what they leave behind. Accounts uses the server and client
 * of ServerTest, while SlowHashes starts its own server with a raised hashRounds so that requests
 * overlap while passwords are being hashed. An accepted reply can be handed on to
 * logInToGameServer, which trades its select_token for a session; tests alter such a reply to try
 * tokens that do not belong to the player. Refusals are compared as whole replies, through
 * refused.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "base/BodyContainer.h"
#include "base/BuildSettings.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Accounts : public ServerTest {
protected:
    Accounts() : ServerTest("") {}

    // The signature is made for signedDevice while the uuid field stays "02:00", so any other
    // device gives a form whose signature does not match its own uuid.
    JsonValue signedForm(const std::string& path, const std::string& name, const std::string& password,
                         const std::string& signedDevice = "02:00") const {
        return client.form(path, {{"sig", clientSignature(signedDevice)},
                                  {"uuid", "02:00"},
                                  {"username", name},
                                  {"password", password}});
    }
};

JsonValue refused(int code) {
    return JsonObject{{"result", 0}, {"data", code}};
}

// A free function, because SlowHashes does not derive from Accounts and because some tests pad the
// list before posting it.
FormFields signedFields(const std::string& name, const std::string& password) {
    return {{"sig", clientSignature("02:00")}, {"uuid", "02:00"}, {"username", name}, {"password", password}};
}

// A server whose password checks are slow enough for other requests to meet them. The test client waits five
// seconds for a reply, so a test keeps to hashes of a second or so.
class SlowHashes : public testing::Test {
protected:
    explicit SlowHashes(std::chrono::milliseconds hash)
        : server(slowOptions(home, roundsLasting(hash))), client(server.port()) {}

    static ServerOptions slowOptions(const TempFolder& home, int rounds) {
        ServerOptions options = testOptions(home);
        options.hashRounds = rounds;
        return options;
    }

    // Runs each post on a thread of its own, all at once, and gives the replies in the same order.
    std::vector<JsonValue> postAtOnce(const std::vector<std::pair<std::string, FormFields>>& posts) {
        // Sized before the first thread starts, so each thread writes to its own element and none
        // is moved by a growing vector.
        std::vector<JsonValue> replies(posts.size());
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < posts.size(); ++i) {
            // The index is captured by value because the loop goes on changing it while the
            // threads run.
            threads.emplace_back([&, i] { replies[i] = client.form(posts[i].first, posts[i].second); });
        }
        // The threads hold references to replies and posts, so all of them must end before this
        // returns.
        for (std::thread& thread : threads) thread.join();
        return replies;
    }

    // The order of these members matters: the server's options are built from home and the client
    // needs the server's port. Destruction runs backwards, so the folder outlives the server that
    // uses it.
    TempFolder home;
    LocalServer server;
    TestClient client;
};

// A hash takes seven times the wait before the other player's call.
struct PasswordGuesses : SlowHashes {
    PasswordGuesses() : SlowHashes(std::chrono::milliseconds(1400)) {}
};

// Long enough that logins sent at once have all read the store before any of them writes to it.
struct MeetingLogins : SlowHashes {
    MeetingLogins() : SlowHashes(std::chrono::milliseconds(500)) {}
};

TEST_F(PasswordGuesses, HoldUpNoOtherPlayer) {
    client.form("/register.php", signedFields("liu", "right"));
    // Entering comes before the guesses, so that player.init is the only call of this player that
    // meets them.
    client.enter("player");

    constexpr int kGuessers = 3;
    std::atomic<int> answered = 0;
    std::vector<std::thread> guessers;
    for (int i = 0; i < kGuessers; ++i) {
        guessers.emplace_back([this, &answered] {
            EXPECT_EQ(client.form("/login.php", signedFields("liu", "wrong")), refused(15004));
            ++answered;
        });
    }
    // Long enough for the guesses to reach their hashes, and far short of what one hash takes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // EXPECT rather than ASSERT here: an early return would destroy threads not yet joined, which
    // ends the whole process.
    EXPECT_EQ(client.call("player.init")["result"], 1);
    EXPECT_EQ(answered, 0) << "the call waited for a guess";
    for (std::thread& guesser : guessers) guesser.join();
}

// Two races at once: identical channel logins must both succeed with one uid, while two
// registrations of one name with different passwords must give one account and one 15003. Either
// registration may win.
TEST_F(MeetingLogins, MakeANewAccountOnce) {
    const FormFields channel{{"uid", "zhang"}, {"session_id", "secret of zhang"}};
    const std::vector<JsonValue> replies = postAtOnce({{"/login_melka.php", channel},
                                                       {"/login_melka.php", channel},
                                                       {"/register.php", signedFields("guan", "one")},
                                                       {"/register.php", signedFields("guan", "two")}});
    const int zhang = replies[0]["data"]["player_data"]["uid"].asInt();
    EXPECT_EQ(replies[1]["data"]["player_data"]["uid"], zhang);
    const bool firstWon = replies[2]["result"] == 1;
    const JsonValue& guanMade = replies[firstWon ? 2 : 3];
    EXPECT_EQ(replies[firstWon ? 3 : 2], refused(15003));
    const int guan = guanMade["data"]["player_data"]["uid"].asInt();

    // Two new players and no more: no run that stopped for a hash left one behind.
    const auto [low, high] = std::minmax(zhang, guan);
    // A spare player would leave a gap between the two uids or sit just above them: with 11 and 12
    // in use, 13 must not exist.
    EXPECT_EQ(high, low + 1);
    EXPECT_TRUE(server.playerTree(high + 1).isNull());
    // The winner's password must be the one stored, not that of the refused registration.
    const JsonValue again = client.form("/login.php", signedFields("guan", firstWon ? "one" : "two"));
    EXPECT_EQ(again["data"]["player_data"]["uid"], guan);
}

TEST_F(Accounts, APasswordLeadsBackToTheSamePlayerAndServer) {
    // The ampersand, equals sign and space all have a meaning in an encoded form, so a slip in
    // encoding or decoding would change the name or password.
    const JsonValue registered = signedForm("/register.php", "liu&bei", "p=ss word");
    EXPECT_EQ(registered["data"]["last_login_server"], 0);
    EXPECT_EQ(client.logInToGameServer(registered).get("data")["gmt"], Clock::seconds());

    const JsonValue again = signedForm("/login.php", "liu&bei", "p=ss word");
    EXPECT_EQ(again["data"]["player_data"]["uid"], client.uid);
    // Registration gave 0 here; after one login to the game server, the next reply names that
    // server.
    EXPECT_EQ(again["data"]["last_login_server"], again["data"]["game_server"][0]["server_id"]);
}

TEST_F(Accounts, BadFormsAreRefusedWithTheirCodes) {
    signedForm("/register.php", "liu", "right");
    // The password is right, so only the signature can be the cause of this refusal.
    EXPECT_EQ(signedForm("/login.php", "liu", "right", "another device"), refused(15002));
    EXPECT_EQ(signedForm("/register.php", "liu", "other"), refused(15003));
    EXPECT_EQ(signedForm("/login.php", "liu", "wrong"), refused(15004));
    // An unknown name gets the same code as a wrong password, and the quote in it changes nothing.
    EXPECT_EQ(signedForm("/login.php", "' OR 1=1 --", "right"), refused(15004));
    // Names made only of blank or zero-width characters give 15005. A direction override, a line
    // break, a UTF-8 lead byte without its second byte, or a joiner inside a name gives 15007.
    const std::pair<const char*, int> names[] = {
        {"", 15005},
        {"   ", 15005},
        {"\u200B", 15005},
        {"\u3000\u00A0", 15005},
        {"liu\u202Ebei", 15007},
        {"liu\nbei", 15007},
        {"\xC3", 15007},
        {"liu\u200Dbei", 15007},
    };
    for (const auto& [name, code] : names) {
        EXPECT_EQ(signedForm("/register.php", name, "right"), refused(code)) << testing::PrintToString(name);
    }
    // The same spaces are accepted inside a name. The three names differ only in the kind of
    // space, yet none is refused as taken.
    for (const char* name : {"liu bei", "liu\u3000bei", "liu\u00A0bei"})
        EXPECT_EQ(signedForm("/register.php", name, "right")["result"], 1) << name;
    EXPECT_EQ(client.form("/login_melka.php", {{"uid", "tester"}, {"session_id", "a guess"}}),
              refused(15006));
}

// Each field costs the parser memory, so the bound is counted while the form is read. The game's largest form
// has six fields; the server's guide gives the bound as 32.
TEST_F(Accounts, AFormOfTooManyFieldsIsRefusedWhole) {
    // Each filler is named after the list's size at that moment, so one field padded to 32 gains
    // "1" to "31". The list is taken by value, so the caller's stays as it was.
    const auto padded = [](FormFields fields, std::size_t count) {
        while (fields.size() < count) fields.emplace_back(std::to_string(fields.size()), "");
        return fields;
    };
    EXPECT_EQ(client.form("/router.php", padded({{"ver", "1"}}, 32))["result"], 1);
    EXPECT_EQ(client.form("/router.php", padded({{"ver", "1"}}, 33)), refused(10001));
    EXPECT_EQ(client.form("/router.php", padded({}, 100000)), refused(10001));

    EXPECT_EQ(client.form("/register.php", padded(signedFields("zhao", "yun"), 33)), refused(10001));
    // The four real fields came before the fillers, so a server that used what it had read up to
    // the bound would have made this account. The refused login shows that it did not.
    EXPECT_EQ(client.form("/login.php", signedFields("zhao", "yun")), refused(15004));
    EXPECT_EQ(client.form("/register.php", padded(signedFields("zhao", "yun"), 32))["result"], 1);
}

TEST_F(Accounts, ATokenOpensOnlyItsOwnPlayer) {
    JsonValue reply = signedForm("/register.php", "thief", "secret");
    // The token is still the thief's own; only the uid now names the fixture's player.
    reply["data"]["player_data"]["uid"] = client.uid;
    const std::string session = client.sid;
    EXPECT_EQ(client.logInToGameServer(reply), refused(15001));

    // A valid session id of the right player does not pass for a select_token either.
    reply["data"]["game_server"][0]["select_token"] = session;
    EXPECT_EQ(client.logInToGameServer(reply), refused(15001));
}

TEST_F(Accounts, WithoutAChannelItsLoginIsRejected) {
    const TempFolder otherHome;
    ServerOptions options = testOptions(otherHome);
    options.noChannel = true;
    const LocalServer other(options);
    EXPECT_EQ(TestClient(other.port()).form("/login_melka.php", {{"uid", "a"}, {"session_id", "b"}}),
              refused(15006));
}

TEST_F(Accounts, NoSecretReachesTheLogOrTheStore) {
    std::string written;
    Log::setVerbose(true);
    Log::setSink([&written](Log::Level, std::string_view line) { written += line; });
    const JsonValue reply = signedForm("/register.php", "liu", "peach-garden-oath");
    // No account has this name, so the refused path is searched for the password as well.
    signedForm("/login.php", "cao", "peach-garden-oath");
    client.logInToGameServer(reply);
    client.call("player.init");
    // The sink refers to a local string, so it is removed before anything below can leave the
    // test.
    Log::setSink({});
    Log::setVerbose(false);

    // Without this, an empty log would pass every search below.
    ASSERT_THAT(written, HasSubstr("player.init"));
    // SQLite may still hold the latest writes in the -wal file, so both files are searched.
    written += readFile(home / "server/tarvo.db").value() + readFile(home / "server/tarvo.db-wal").value();
    const std::string_view secrets[] = {
        "peach-garden-oath", "secret of tester", reply["data"]["game_server"][0]["select_token"].asString(),
        client.sid,          build::kCipherKey,  build::kDataSalt,
        build::kClientSalt,
    };
    for (const std::string_view secret : secrets)
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
}

TEST_F(Accounts, AddressesNameTheServerWhateverTheHostAndUpdatesStayInTheirFolder) {
    // A plain HTTP client, so that the test can choose the Host header itself.
    httplib::Client http("127.0.0.1", server.port());
    const std::string host = "localhost:" + std::to_string(server.port());
    EXPECT_THAT(http.Post("/router.php", {{"Host", host}}, "ver=1", "text/plain")->body,
                HasSubstr("\"url\":\"http://127.0.0.1:" + std::to_string(server.port()) + "\""));
    // The port in Host has to match too: localhost with the server's own port was answered above.
    EXPECT_EQ(http.Post("/router.php", {{"Host", "localhost:9"}}, "ver=1", "text/plain")->status, 403);
    EXPECT_THAT(http.Get("/update/manifest.json")->body, HasSubstr("wjbase.json"));
    EXPECT_THAT(http.Get("/update/../res_hd/newPlayer.json")->body, Not(HasSubstr("user")));
}

}  // namespace
}  // namespace tarvo::server
