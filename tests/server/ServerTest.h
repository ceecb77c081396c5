// The fixture for services: a server on a stepped clock, with the veteran logged in.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "server/LocalServer.h"
#include "server/core/Call.h"
#include "tests/server/TestClient.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::server {

// Stops the clock at noon, in the time zone UTC, for as long as it lives.
struct SteppedClock {
    SteppedClock();
    ~SteppedClock();

    static void useTimeZone(const char* zone);
};

// A throwaway, seeded server whose new accounts are veterans.
ServerOptions testOptions(const TempFolder& home);

// The rounds that make one password hash last about that long in this build, which the sanitizers slow
// severalfold.
int roundsLasting(std::chrono::milliseconds wanted);

class ServerTest : public testing::Test {
protected:
    // An empty name starts as a new account does.
    explicit ServerTest(const std::string& playerFile = "tests/players/veteran.json");

    JsonValue succeed(const std::string& method,
                      JsonArray arguments = {});                       // returns "data"; must end in step
    int refusal(const std::string& method, JsonArray arguments = {});  // the code; nothing may change

    // Applies game rules to the player and brings the client up to date; returns that delta.
    JsonValue arrange(const std::function<void(Player&)>& change);

    const JsonValue& tree() const { return client.tree; }
    const JsonValue& user() const { return tree()["user"]; }
    // The key of the first general or stack with that id.
    std::string generalOf(int sid) const;
    std::string stackOf(int itemId) const;

    SteppedClock clock;
    TempFolder home;
    LocalServer server;
    TestClient client;

private:
    JsonValue callInStep(const std::string& method, JsonArray arguments);
};

}  // namespace tarvo::server
