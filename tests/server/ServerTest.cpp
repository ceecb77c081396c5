/*
 * Gives each test its own server and a logged-in client, and checks after calls that both hold the
 * same player. Successful calls run through callInStep, which compares the client's tree with the
 * server's; refusals compare the server's tree with itself, before and after. arrange joins the
 * two ways in, changing the player on the server and then making a call that brings the client up
 * to date.
 */
#include "tests/server/ServerTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "base/Clock.h"
#include "base/Crypto.h"
#include "tests/support/system/Programs.h"

namespace tarvo::server {
namespace {

// Noon of day 20000 since the epoch, in UTC. Half a day lies on either side, so small steps of the
// clock do not cross into another day.
constexpr int kNoon = 20000 * kSecondsPerDay + kSecondsPerDay / 2;

// An empty name is passed on as it is; sourcePath would turn it into a path and hide that no file
// is wanted.
ServerOptions startingAs(ServerOptions options, const std::string& playerFile) {
    options.playerFile = playerFile.empty() ? "" : sourcePath(playerFile);
    return options;
}

std::string firstKeyWith(const JsonValue& branch, std::string_view member, int id) {
    for (const auto& [key, entry] : branch.asObject()) {
        if (entry[member] == id) return key;
    }
    return {};
}

}  // namespace

// Times 200,000 rounds and scales in proportion: if they take 50 ms and 100 ms are wanted, the
// result is 400,000. The floor of 1 ms keeps a very fast probe from dividing by almost nothing.
int roundsLasting(std::chrono::milliseconds wanted) {
    constexpr int kProbeRounds = 200'000;
    const auto start = std::chrono::steady_clock::now();
    slowHashText("probe", "salt", kProbeRounds);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return static_cast<int>(kProbeRounds * static_cast<double>(wanted.count()) / std::max(took.count(), 1.0));
}

void SteppedClock::useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

SteppedClock::SteppedClock() {
    useTimeZone("UTC");
    Clock::useStepped(kNoon);
}

SteppedClock::~SteppedClock() {
    Clock::useReal();
}

ServerOptions testOptions(const TempFolder& home) {
    return {.home = home.path(),
            .package = buildPath("package/"),
            .seed = 1,
            .playerFile = sourcePath("tests/players/veteran.json"),
            .throwaway = true};
}

// The members are built in the order the header declares them: the clock is stepped before the
// server starts, the folder exists before the options name it, and the port is known before the
// client needs it.
ServerTest::ServerTest(const std::string& playerFile)
    : server(startingAs(testOptions(home), playerFile)), client(server.port()) {
    client.enter();
}

JsonValue ServerTest::succeed(const std::string& method, JsonArray arguments) {
    return callInStep(method, std::move(arguments)).get("data");
}

// Returns the code from "data", and fails the test if the call succeeded or changed the player on
// the server.
int ServerTest::refusal(const std::string& method, JsonArray arguments) {
    const JsonValue before = server.playerTree(client.uid);
    const JsonValue response = client.call(method, std::move(arguments));
    EXPECT_EQ(response["result"], 0) << method << " was not refused";
    EXPECT_EQ(outOfStep(before, server.playerTree(client.uid)), "") << method;
    return response["data"].asInt();
}

// actAs changes the player without telling the client. Saving no tutorial progress is a call that
// changes nothing itself, so its "base_data" carries just what the change did.
JsonValue ServerTest::arrange(const std::function<void(Player&)>& change) {
    server.actAs(client.uid, [&change](Call& call) { change(call.player); });
    return callInStep("tutorial.save_progress", JsonArray(1, JsonObject())).get("base_data");
}

std::string ServerTest::generalOf(int sid) const {
    return firstKeyWith(tree()["samurai"], "sid", sid);
}

std::string ServerTest::stackOf(int itemId) const {
    return firstKeyWith(tree()["pack"], "iid", itemId);
}

JsonValue ServerTest::callInStep(const std::string& method, JsonArray arguments) {
    JsonValue response = client.call(method, std::move(arguments));
    EXPECT_EQ(response.get("result"), 1) << method << " was answered with " << response.toCompact();
    EXPECT_EQ(outOfStep(tree(), server.playerTree(client.uid)), "") << method;
    return response;
}

}  // namespace tarvo::server
