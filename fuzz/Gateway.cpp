// The game server, as a logged-in veteran with a hacked client sees it. Each line of the input is a call:
// one byte that picks the method, then its arguments as JSON. The whole input is also sent as a body.
#include "server/http/Gateway.h"

#include "base/BodyContainer.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Text.h"
#include "fuzz/Fuzz.h"
#include "server/core/Realm.h"
#include "server/core/World.h"
#include "server/rules/Players.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::server {
namespace {

// One player, logged in for the whole run, so what one input changes is still there for the next.
class Session {
public:
    Session() {
        Clock::useStepped(Clock::seconds());
        World world(realm);
        for (const auto hook : realm.services.onStart) hook(world);
        m_uid = newPlayer(world, realm.startingPlayer).uid();
        m_sid = world.logins().open(LoginKind::Session, m_uid);
        // call() looks through a World of its own, so the new player and the login have to be
        // committed first.
        world.commit();
    }

    void call(unsigned char method, JsonArray arguments) {
        const auto& calls = realm.services.calls;
        // The remainder makes every byte a valid choice: with 40 methods, byte 65 picks entry 25.
        // The method's name goes in front of its arguments.
        arguments.insert(arguments.begin(), std::next(calls.begin(), method % calls.size())->first);
        const JsonArray header{m_uid, "", "", ""};
        const std::string data = JsonValue(JsonArray{header, JsonArray(1, arguments)}).toCompact();
        // The signature covers this exact text, so the batch is written out once and the same
        // string is signed and sent.
        const JsonValue envelope = JsonObject{{"data", data}, {"sid", m_sid}, {"sig", batchSignature(data)}};

        const std::string body = answerBatch(realm, wrapBody(envelope.toCompact(), aesEncrypt).value());
        // Each value() throws when there is nothing in it, so a reply that does not unwrap or
        // parse stops the run too.
        const JsonValue reply = JsonValue::parse(unwrapBody(body, aesDecrypt).value()).value();
        mustHold(!reply["result"][0].has("err_id"), "a call is answered or refused, and never fails");

        // Opened after the answer, to read the balances that the call left behind.
        World world(realm);
        for (const char* purse : {"coin", "gold", "soul", "fp", "sp", "cp"}) {
            mustHold(world.player(m_uid).tree.get("user")[purse].asInt() >= 0, "nobody gets into debt");
        }
    }

    const TempFolder home;
    // Declared after home, whose path it needs when it is built.
    Realm realm{{.home = home.path(),
                 .package = findPackage(),
                 .seed = 1,
                 .playerFile = sourcePath("tests/players/veteran.json"),
                 .throwaway = true},
                allServices()};

private:
    int m_uid = 0;
    std::string m_sid;
};

}  // namespace
}  // namespace tarvo::server

void tarvo::fuzzOne(std::string_view input) {
    constexpr double kSecondsBetweenCalls = 60;
    static server::Session session;
    server::answerBatch(session.realm, input);
    // Wrapped and encrypted, the same bytes get through the unpacking and reach what lies behind
    // it.
    server::answerBatch(session.realm, wrapBody(input, aesEncrypt).value());
    for (const std::string& line : splitText(input, "\n")) {
        // The first byte is the method and no part of the JSON. An empty line has none, and
        // substr(1) would throw on it.
        const auto arguments = line.empty() ? std::nullopt : JsonValue::parse(line.substr(1));
        if (!arguments) continue;
        // Only a line that parses lets time pass, a minute before each call.
        Clock::advance(kSecondsBetweenCalls);
        session.call(line.front(), arguments->asArray());
    }
}
