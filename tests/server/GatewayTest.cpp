#include "server/http/Gateway.h"

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "base/BodyContainer.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "server/rules/Energy.h"
#include "server/rules/Goods.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

// Each pays ten coins first, which shows whether its transaction was kept.
template <JsonValue (*then)(Call&)>
JsonValue payAnd(Call& call) {
    spend(call.player, {kCoin, 10});
    return then(call);
}

JsonValue march(Call& call) {
    spendEnergy(call.player, kStamina, call.number(0));
    return {};
}

JsonValue gamble(Call& call) {
    return call.lose({77});
}

JsonValue crash(Call&) {
    throw std::runtime_error("on purpose");
}

JsonValue tip(Call& call) {
    grant(call.world.player(call.number(0)), {kGold, 5});
    increase(call.world.shared("tips"), 1);
    call.world.broadcast(1, "Generous");
    require(call.text(1) == "confirmed", {78});
    return call.world.shared("tips");
}

Registry probes() {
    Registry registry = allServices();
    registry.calls["probe.march"] = payAnd<march>;
    registry.calls["probe.gamble"] = payAnd<gamble>;
    registry.calls["probe.crash"] = payAnd<crash>;
    registry.calls["probe.tip"] = payAnd<tip>;
    registry.onNewDay.push_back([](Player& player) { player.add("dawns", 1); });
    return registry;
}

class Gateway : public testing::Test {
protected:
    Gateway() {
        start();
        client.enter();
        coinsAtFirst = stored("coin");
    }

    void start() {
        World world(realm);
        for (const auto hook : realm.services.onStart) hook(world);
        world.commit();
    }

    int stored(std::string_view key) { return World(realm).player(client.uid).number(key); }
    int paid() { return coinsAtFirst - stored("coin"); }

    SteppedClock clock;
    TempFolder home;
    Realm realm{testOptions(home), probes()};
    Listener listener{realm};
    TestClient client{listener.port()};
    int coinsAtFirst = 0;
};

JsonValue faultOf(Fault fault) {
    return JsonObject{{"err_id", static_cast<int>(fault)}};
}

const JsonArray kMarch{"probe.march", 1};

TEST_F(Gateway, ABatchThatCannotBeTrustedChangesNothing) {
    const JsonValue good = client.envelope(JsonArray(1, kMarch));
    const auto with = [&good](const char* key, const char* value) {
        JsonValue changed = good;
        changed[key] = value;
        return changed;
    };
    EXPECT_EQ(client.sendBody(std::string(20000, 'x')), faultOf(Fault::GarbledRequest));
    EXPECT_EQ(client.sendBody(good.toCompact()), faultOf(Fault::GarbledRequest));
    EXPECT_EQ(client.send(client.envelope({kMarch, JsonArray()})), faultOf(Fault::GarbledRequest));
    EXPECT_EQ(client.send(with("sig", "0123")), faultOf(Fault::WrongSignature));
    EXPECT_EQ(client.send(with("sid", "0123")), faultOf(Fault::UnknownSession));

    TestClient thief(listener.port());
    thief.enter("thief");
    thief.uid = client.uid;
    EXPECT_EQ(thief.send(thief.envelope(JsonArray(1, kMarch))), faultOf(Fault::UnknownSession));
    EXPECT_EQ(paid(), 0);
}

// A batch is held to its login before its text is read, and outside the world's turn: these are answered
// while another holds the world, which a turn would wait for past the client's patience.
TEST_F(Gateway, ABatchWithoutALoginCostsTheWorldsTurnNothing) {
    TestClient thief(listener.port());
    thief.enter("thief");
    thief.uid = client.uid;
    JsonValue stranger = client.envelope(JsonArray(1, kMarch));
    stranger["sid"] = "0123";
    {
        const World held(realm);
        EXPECT_EQ(client.send(stranger), faultOf(Fault::UnknownSession));
        EXPECT_EQ(thief.send(thief.envelope(JsonArray(1, kMarch))), faultOf(Fault::UnknownSession));
        EXPECT_EQ(thief.send(thief.envelope({})), faultOf(Fault::UnknownSession));
    }
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(client.send(client.envelope({})), JsonValue(JsonObject{{"result", JsonArray()}}));
}

TEST_F(Gateway, ABatchPastItsBoundsIsRefusedWholeEvenWhenCompressed) {
    const JsonValue most = client.send(client.envelope(JsonArray(kMaxCallsInBatch, kMarch)));
    EXPECT_EQ(most["result"].asArray().size(), kMaxCallsInBatch);
    EXPECT_EQ(paid(), 10 * static_cast<int>(kMaxCallsInBatch));
    EXPECT_EQ(client.send(client.envelope(JsonArray(kMaxCallsInBatch + 1, kMarch))),
              faultOf(Fault::GarbledRequest));
    EXPECT_EQ(paid(), 10 * static_cast<int>(kMaxCallsInBatch));

    // Spaces after the envelope make a text of any length that packs into a few kilobytes.
    const auto sendPacked = [this](std::size_t textSize) {
        std::string text = client.envelope(JsonArray(1, kMarch)).toCompact();
        text.resize(textSize, ' ');
        return client.sendBody(wrapBody(text, aesEncrypt, BodyPacking::Compressed).value());
    };
    EXPECT_EQ(sendPacked(kMaxBatchText)["result"][0]["data"]["result"], 1);
    EXPECT_EQ(sendPacked(kMaxBatchText + 1), faultOf(Fault::GarbledRequest));
    EXPECT_EQ(paid(), 10 * static_cast<int>(kMaxCallsInBatch + 1));
}

// A few kilobytes of packed text could otherwise swell many times past the bound before it is measured.
TEST_F(Gateway, ACompressedBatchIsUnpackedNoFurtherThanItsBound) {
    constexpr std::size_t kBound = std::size_t{1} << 20;
    // The inflater may pass the bound by no more than the step that it writes in.
    constexpr std::size_t kOneStep = std::size_t{64} << 10;
    std::string text = client.envelope(JsonArray(1, kMarch)).toCompact();
    text.resize(16 * kBound, ' ');
    const std::string body = wrapBody(text, aesEncrypt, BodyPacking::Compressed).value();
    ASSERT_LT(body.size(), Listener::kMaxBodyBytes);

    takeMostInflated();
    EXPECT_EQ(client.sendBody(body), faultOf(Fault::GarbledRequest));
    const std::size_t inflated = takeMostInflated();
    EXPECT_GT(inflated, kBound);
    EXPECT_LE(inflated, kBound + kOneStep);
    EXPECT_EQ(paid(), 0);
}

// What a text may become is counted before it becomes anything. The guide gives the bounds: 16 values for
// the envelope, whose game's own has six members, and 16384 for the signed text.
TEST_F(Gateway, AnEnvelopeOrABatchOfTooManyValuesIsRefusedWhole) {
    JsonValue envelope = client.envelope(JsonArray(1, kMarch));
    // Members the server does not read are let be, up to the object and fifteen members.
    for (int pad = 0; envelope.size() < 15; ++pad) envelope["pad " + std::to_string(pad)] = pad;
    EXPECT_EQ(client.send(envelope)["result"][0]["data"]["result"], 1);
    envelope["one more"] = 0;
    EXPECT_EQ(client.send(envelope), faultOf(Fault::GarbledRequest));

    // [[uid, "1", "1.0", ""], [["probe.march", 1, [0, ...]]]] holds eleven values besides the zeros.
    const auto withZeros = [this](std::size_t zeros) {
        return client.send(client.envelope(JsonArray(1, JsonArray{"probe.march", 1, JsonArray(zeros, 0)})));
    };
    EXPECT_EQ(withZeros(16384 - 11)["result"][0]["data"]["result"], 1);
    EXPECT_EQ(withZeros(16384 - 10), faultOf(Fault::GarbledRequest));
    EXPECT_EQ(paid(), 20);
}

class GameForms : public Gateway {
protected:
    GameForms() {
        const JsonValue account =
            client.form("/login_melka.php", {{"session_id", "secret of tester"}, {"uid", "tester"}})["data"];
        token = account["game_server"][0]["select_token"].asString();
        record = account["player_data"];
    }

    JsonValue enter(const std::string& withToken, const JsonValue& withRecord) const {
        return client.form("/game/", {{"select_token", withToken}, {"player_data", withRecord.toIndented()}});
    }

    std::string token;
    JsonValue record;  // {"uid", "uuid"}
};

JsonValue refused(int code) {
    return JsonObject{{"result", 0}, {"data", code}};
}

// The account server's record of a player holds a uid and a uuid; the guide gives its bound as 64 values.
TEST_F(GameForms, APlayerRecordOfTooManyValuesIsRefused) {
    JsonValue padded = record;
    padded["pad"] = JsonArray(61, 0);
    EXPECT_EQ(enter(token, padded), refused(15001));
    padded["pad"] = JsonArray(60, 0);
    EXPECT_TRUE(enter(token, padded)["data"]["sid"].isString());
}

// A form is held to its token, and the record to the token's player, before the form's turn of the world:
// these are answered while another holds the world, which a turn would wait for past the client's patience.
TEST_F(GameForms, AGameFormThatIsRefusedCostsTheWorldsTurnNothing) {
    JsonValue another = record;
    another["uid"] = client.uid + 1;
    JsonValue padded = record;
    padded["pad"] = JsonArray(10'000, 0);

    const World held(realm);
    EXPECT_EQ(enter("a guess", padded), refused(15001));
    EXPECT_EQ(enter("a guess", record), refused(15001));
    EXPECT_EQ(enter(token, another), refused(15001));
    EXPECT_EQ(enter(token, padded), refused(15001));
    EXPECT_EQ(client.form("/game/", {{"select_token", token}, {"player_data", "{\"uid\": 1"}}),
              refused(15001));
}

#ifdef TARVO_SANITIZED
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Whether the process comes down to that many bytes within ten seconds of the last request, as it must.
bool restsBelow(std::size_t bytes) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (residentBytes() >= bytes) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Each sends its body at once on connections of its own and counts those answered.
int sendAtOnce(int connections, const std::function<bool()>& send) {
    std::atomic<int> answered = 0;
    std::vector<std::jthread> peers;
    for (int each = 0; each < connections; ++each) {
        peers.emplace_back([&send, &answered] { answered += send() ? 1 : 0; });
    }
    peers.clear();
    return answered;
}

// A large request, of which the game sends none, leaves what its bytes became in the arenas of the threads
// that served it: here 32 connections at once, each having held about two mebibytes, after one alone has
// shown the allocator blocks of that size.
TEST_F(GameForms, WhatLargeRequestsBecameIsGivenBackOnceTheyEnd) {
    if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps memory in its own way";
    std::string body = "select_token=a+guess&player_data=[0";
    while (body.size() < (std::size_t{960} << 10)) body += ",0";
    body += "]";
    const auto post = [this, &body] {
        httplib::Client http("127.0.0.1", listener.port());
        const auto reply = http.Post("/game/", body, "application/x-www-form-urlencoded");
        return reply && JsonValue::parse(reply->body) == refused(15001);
    };
    EXPECT_EQ(sendAtOnce(1, post), 1);
    ASSERT_TRUE(restsBelow(residentBytes() + (std::size_t{4} << 20)));
    const std::size_t before = residentBytes();
    EXPECT_EQ(sendAtOnce(32, post), 32);
    EXPECT_TRUE(restsBelow(before + (std::size_t{16} << 20)));
}

// Batches of 32 KB, each a mebibyte once parsed, are small by their bytes; many of them at once leave as much
// behind as a few large ones, and more than the server may hold idle before it gives back. Each of 64 players
// sends one at a time, since the server takes no more than four of one player's at once.
TEST_F(Gateway, WhatManySmallBatchesBuiltIsGivenBackOnceTheyStop) {
    if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps memory in its own way";
    constexpr int kPlayers = 64;
    JsonArray call{"shop.get_item_shop"};
    call.resize(15'990, 0);
    std::vector<TestClient> players;
    std::vector<JsonValue> envelopes;
    for (int each = 0; each < kPlayers; ++each) {
        players.emplace_back(listener.port()).enter("player " + std::to_string(each));
        envelopes.push_back(players.back().envelope(JsonArray(1, call)));
    }
    ASSERT_GT(envelopes[0]["data"].asString().size(), std::size_t{30'000});
    std::atomic<int> turn = 0;
    const auto send = [&] {
        const int each = turn++ % kPlayers;
        return players[each].send(envelopes[each])["result"][0]["data"]["result"] == 1;
    };
    EXPECT_EQ(sendAtOnce(1, send), 1);
    const std::size_t before = residentBytes();
    for (int wave = 0; wave < 3; ++wave) EXPECT_EQ(sendAtOnce(kPlayers, send), kPlayers);
    EXPECT_TRUE(restsBelow(before + (std::size_t{10} << 20)));
}

TEST_F(Gateway, AFaultEndsTheBatchAndKeepsTheCallsBeforeIt) {
    const std::pair<const char*, Fault> cases[] = {{"no.such", Fault::UnknownMethod},
                                                   {"probe.crash", Fault::ServerFailed}};
    for (const auto& [method, fault] : cases) {
        const int before = paid();
        const JsonValue reply = client.send(client.envelope({kMarch, JsonArray(1, method), kMarch}));
        EXPECT_EQ(reply["result"][0]["data"]["result"], 1);
        EXPECT_EQ(reply["result"][1], faultOf(fault));
        EXPECT_EQ(paid(), before + 10);
    }
}

TEST_F(Gateway, ARefusalAndAShortageRollBackButALostRollDoesNot) {
    for (const JsonValue& notANumber : JsonArray{"1x", "", 1.5, nullptr, "99999999999"}) {
        EXPECT_EQ(client.call("probe.march", JsonArray(1, notANumber)),
                  JsonValue(JsonObject{{"result", 0}, {"data", kBadArgument.code}}));
    }
    EXPECT_EQ(client.call("probe.march", {"9999"}).toCompact(), R"({"data":{"use_item":1},"result":1})");
    EXPECT_EQ(paid(), 0);

    const JsonValue lost = client.call("probe.gamble");
    EXPECT_EQ(lost["result"], 0);
    EXPECT_EQ(lost["data"], 77);
    EXPECT_EQ(lost["base_data"]["user"]["coin"], coinsAtFirst - 10);
}

TEST_F(Gateway, WhatAnotherPlayerDidArrivesOnceWithTheNextReplyThatHasADelta) {
    const int gold = stored("gold");
    TestClient other(listener.port());
    other.enter("other");
    EXPECT_EQ(other.call("probe.tip", {client.uid, "withdrawn"}).get("data"), 78);
    EXPECT_EQ(other.call("probe.tip", {client.uid, "confirmed"}).get("data"), 1);

    EXPECT_FALSE(client.call("probe.march", {9999}).has("base_data"));
    const JsonValue next = client.call("probe.march", {1});
    EXPECT_EQ(next["base_data"]["user"]["gold"], gold + 5);
    EXPECT_EQ(next["broadcast"].toCompact(), R"([{"1":"Generous","2":0,"id":1}])");

    const JsonValue later = client.call("probe.march", {1});
    EXPECT_FALSE(later["base_data"]["user"].has("gold") || later.has("broadcast"));
}

TEST_F(Gateway, SpentStaminaIsToldEvenWhenRegrowthHasMadeUpForIt) {
    const int start = Clock::seconds();
    const int left = client.call("probe.march", {5}).get("base_data")["user"]["sp"].asInt();
    Clock::advance(kStamina.secondsPerPoint + 7);

    const JsonValue user = client.call("probe.march", {1}).get("base_data")["user"];
    EXPECT_EQ(user["sp"], left);
    EXPECT_EQ(user["last_sp_regrow_time"], start + kStamina.secondsPerPoint);
    EXPECT_FALSE(user.has("cp") || user.has("last_cp_regrow_time"));
    EXPECT_EQ(client.call("probe.march", {0}).get("base_data")["user"]["sp"], left);
}

TEST_F(Gateway, EachDayBeginsOnceAndClearsItsCounters) {
    client.call("probe.march", {2});
    EXPECT_EQ(stored("dawns"), 1);
    Clock::advance(kSecondsPerDay);
    client.call("probe.march", {"refused"});
    client.call("probe.march", {3});
    EXPECT_EQ(stored("dawns"), 2);

    World world(realm);
    EXPECT_EQ(world.player(client.uid).countedToday("spend_sp"), 3);
    EXPECT_EQ(world.player(client.uid).countedEver("spend_sp"), 5);
}

}  // namespace
}  // namespace tarvo::server
