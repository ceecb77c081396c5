#include "server/http/Work.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "tests/server/WorkFixture.h"

namespace tarvo::server {
namespace {

using namespace std::chrono_literals;

JsonValue idle(Call&) {
    return {};
}

JsonValue answerAtOnce(const FormPost&) {
    return {};
}

JsonValue hashSlowly(const FormPost& post) {
    post.hashes.hashOf("secret", "salt", post.world.options().hashRounds.value());
    return {};
}

JsonValue exhaust(const FormPost&) {
    throw std::bad_alloc();
}

JsonValue crash(const FormPost&) {
    throw std::runtime_error("on purpose");
}

// Forms on paths of their own, each its own account's.
constexpr int kProbePaths = 200;

std::string waitingPath(std::size_t n) {
    return "/probe/wait/" + std::to_string(n);
}

std::string hashingPath(std::size_t n) {
    return "/probe/hash/" + std::to_string(n);
}

Registry probes() {
    Registry registry = allServices();
    registry.calls["probe.idle"] = idle;
    registry.forms["/probe/exhaust"] = exhaust;
    registry.forms["/probe/crash"] = crash;
    for (std::size_t n = 0; n < kProbePaths; ++n) {
        registry.forms[waitingPath(n)] = answerAtOnce;
        registry.forms[hashingPath(n)] = hashSlowly;
    }
    return registry;
}

const JsonArray kIdle{"probe.idle"};

bool eventually(const std::function<bool()>& met) {
    for (const auto until = std::chrono::steady_clock::now() + 10s; !met();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class Works : public WorkFixture {
protected:
    Works() : WorkFixture(probes()) {}
};

// Another account's flood holds four places of the world's turn at most; its fifth request is answered busy
// at once, while the world is held and it could have had no turn, and the player's call comes first.
TEST_F(Works, AnAccountHoldsFourPlacesAndItsFifthRequestIsBusyAtOnce) {
    TestClient flooder(listener.port());
    flooder.enter("flooder");
    const Job flood = batch(flooder, JsonArray(16, kIdle));
    {
        const World held(realm);
        for (int sent = 0; sent < 5; ++sent) work.submit(flood, replies.next());
        ASSERT_TRUE(replies.waitFor(1, 10s));
        EXPECT_EQ(replies.order(), std::vector<std::size_t>{4});
        EXPECT_EQ(replies.of(4).status, 503);
        work.submit(batch(client, JsonArray(1, kIdle)), replies.next());
    }
    ASSERT_TRUE(replies.waitFor(6));
    for (std::size_t request = 0; request < 4; ++request) {
        EXPECT_EQ(replies.of(request).status, 200);
        EXPECT_EQ(replyOf(replies.of(request))["result"].size(), 16u);
    }
    // The player's call waited for a call of each flooding batch at most, and for none of them whole.
    EXPECT_EQ(replies.order()[1], 5u);
    EXPECT_EQ(replyOf(replies.of(5))["result"][0]["data"]["result"], 1);
    // The places were let go with the answers.
    EXPECT_EQ(answer(flood).status, 200);
}

// Logins name the account that they are for before any login is had, and take that account's places: a
// flood of logins at one account holds four, and its fifth is busy at once, while another account's login is
// still let in.
TEST_F(Works, ALoginFloodAtOneAccountLeavesAnothersLoginItsPlaces) {
    const auto login = [this](const std::string& name) {
        return form("/login.php", {{"sig", clientSignature("02:00")},
                                   {"uuid", "02:00"},
                                   {"username", name},
                                   {"password", "wrong"}});
    };
    {
        const World held(realm);
        for (int sent = 0; sent < 5; ++sent) work.submit(login("flooded"), replies.next());
        ASSERT_TRUE(replies.waitFor(1, 10s));
        EXPECT_EQ(replies.order(), std::vector<std::size_t>{4});
        EXPECT_EQ(replies.of(4).status, 503);
        work.submit(login("player"), replies.next());
        work.submit(form("/login_melka.php", {{"uid", "flooded"}, {"session_id", "s"}}), replies.next());
    }
    ASSERT_TRUE(replies.waitFor(7));
    for (const std::size_t request : {0u, 1u, 2u, 3u, 5u, 6u}) EXPECT_EQ(replies.of(request).status, 200);
}

// Two hundred requests waiting for their turn are objects in a queue: the process has no more threads than
// before they came, of which each work, the listener's and the test's, has two that check requests and one
// that serves the world's turns.
TEST_F(Works, RequestsWaitingForTheirTurnHoldNoThread) {
    const std::vector<std::string> before = threadNames();
    EXPECT_EQ(std::ranges::count(before, "tarvo-check"), 2 * 2);
    EXPECT_EQ(std::ranges::count(before, "tarvo-turn"), 2 * 1);
    {
        const World held(realm);
        for (std::size_t n = 0; n < 200; ++n) work.submit(form(waitingPath(n)), replies.next());
        // The fifth of one path's is answered busy once it has been checked, after the others.
        for (int more = 0; more < 4; ++more) work.submit(form(waitingPath(0)), replies.next());
        ASSERT_TRUE(replies.waitFor(1, 10s));
        EXPECT_EQ(replies.order(), std::vector<std::size_t>{203});
        EXPECT_LE(threadNames().size(), before.size());
    }
    ASSERT_TRUE(replies.waitFor(204));
    for (std::size_t request = 0; request < 203; ++request) EXPECT_EQ(replies.of(request).status, 200);
}

// What its check refuses is answered while another holds the world, which a turn would wait for: a batch
// without its login, a game form without its token, a form of too many fields.
TEST_F(Works, WhatItsCheckRefusesCostsNoTurn) {
    Job stranger = batch(client, JsonArray(1, kIdle));
    JsonValue envelope = client.envelope(JsonArray(1, kIdle));
    envelope["sid"] = "a guess";
    stranger.body = wrapBody(envelope.toCompact(), aesEncrypt).value();
    FormFields padded;
    while (padded.size() < 33) padded.emplace_back(std::to_string(padded.size()), "");

    const World held(realm);
    EXPECT_EQ(replyOf(answer(stranger)), JsonValue(JsonObject{{"err_id", 3}}));
    EXPECT_EQ(replyOf(answer(form("/game/", {{"select_token", "a guess"}, {"player_data", "{}"}}))),
              JsonValue(JsonObject{{"result", 0}, {"data", 15001}}));
    EXPECT_EQ(replyOf(answer(form("/router.php", padded))),
              JsonValue(JsonObject{{"result", 0}, {"data", 10001}}));
}

TEST_F(Works, AFailureFailsItsRequestAloneWithoutAWord) {
    for (const char* path : {"/probe/exhaust", "/probe/crash"}) {
        const Answer failed = answer(form(path));
        EXPECT_EQ(failed.status, 500) << path;
        EXPECT_EQ(failed.body, "") << path;
        EXPECT_EQ(replyOf(answer(form("/router.php", {{"ver", "1"}})))["result"], 1) << path;
    }
    EXPECT_EQ(answer({Job::Kind::Form, "/no/such/form", {}, {}}).status, 500);
    EXPECT_EQ(replyOf(answer(batch(client, JsonArray(1, kIdle))))["result"][0]["data"]["result"], 1);
}

// The batch whose turns have begun is finished, so that no reply is lost of calls that were kept; what has
// not begun, or comes later, is answered busy.
TEST_F(Works, StoppingFinishesTheBatchInHandAndAnswersTheRestBusy) {
    std::size_t sent = 0;
    std::jthread stopping;
    {
        const World held(realm);
        work.submit(batch(client, JsonArray(16, kIdle)), replies.next());
        ++sent;
        ASSERT_TRUE(eventually([this] { return realm.mutex.waiting() == 1; })) << "the batch's first turn";
        for (const Job& waits : {batch(client, JsonArray(1, kIdle)), form("/router.php", {{"ver", "1"}})}) {
            work.submit(waits, replies.next());
            ++sent;
        }
        stopping = std::jthread([this] { work.stop(); });
        // Nothing can be answered but busy while the world is held, and a request is so answered at once once
        // the work stops.
        for (std::size_t n = 0; replies.count() == 0 && n < kProbePaths; ++n) {
            work.submit(form(waitingPath(n)), replies.next());
            ++sent;
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GT(replies.count(), 0u);
    }
    stopping.join();
    ASSERT_TRUE(replies.waitFor(sent));
    EXPECT_EQ(replies.of(0).status, 200);
    EXPECT_EQ(replyOf(replies.of(0))["result"].size(), 16u);
    for (std::size_t request = 1; request < sent; ++request) EXPECT_EQ(replies.of(request).status, 503);
    EXPECT_EQ(answer(form("/router.php")).status, 503);
}

class SlowHashing : public WorkFixture {
protected:
    SlowHashing() : WorkFixture(probes(), roundsLasting(1000ms)) {}
};

// Two hashers, or a quarter of the cores where that is more, with eight forms waiting for them: of three more
// than that sent at once, each on a path of its own, three are answered busy before any hash is done, and
// the rest are served.
TEST_F(SlowHashing, RunOnAFewThreadsWithEightWaitingAndTheRestAreBusyAtOnce) {
    const std::size_t hashers = std::max<std::size_t>(2, std::thread::hardware_concurrency() / 4);
    // The listener's work has as many again.
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(threadNames(), "tarvo-hash")), 2 * hashers);
    const std::size_t room = hashers + 8;
    constexpr std::size_t kTurnedAway = 3;
    for (std::size_t n = 0; n < room + kTurnedAway; ++n) work.submit(form(hashingPath(n)), replies.next());
    ASSERT_TRUE(replies.waitFor(room + kTurnedAway, 120s));
    const std::vector<std::size_t> order = replies.order();
    for (std::size_t at = 0; at < order.size(); ++at) {
        const Answer answered = replies.of(order[at]);
        EXPECT_EQ(answered.status, at < kTurnedAway ? 503 : 200) << "answer " << at;
        if (at >= kTurnedAway) {
            EXPECT_EQ(replyOf(answered)["result"], 1) << "answer " << at;
        }
    }
}

}  // namespace
}  // namespace tarvo::server
