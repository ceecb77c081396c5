/*
 * Sets two accounts on one server against each other to check friend requests, greetings and
 * invite codes, then the rivals that the world itself provides. The tests go through calls where a
 * reply matters, move the clock for daily rules, and change the world directly for states that
 * would take many calls, such as a full list.
 */
#include "server/rules/Friends.h"

#include "base/Clock.h"
#include "server/core/World.h"
#include "server/rules/Players.h"
#include "server/rules/Rivals.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

constexpr int kNone = static_cast<int>(Relation::None);
constexpr int kFriend = static_cast<int>(Relation::Friend);

std::string uidOf(const TestClient& someone) {
    return std::to_string(someone.uid);
}

// Reads the viewer's own list, so the two sides of a friendship can be checked apart. A uid
// missing from it counts as kNone.
int statusSeenBy(TestClient& viewer, int uid) {
    const JsonValue response = viewer.call("friend.get_friends_info");
    for (const JsonValue& entry : response["data"]["friends_info"].asArray()) {
        if (entry["uid"] == uid) return entry["status"].asInt();
    }
    return kNone;
}

class Friends : public ServerTest {
protected:
    Friends() : other(server.port()) {
        // Some tests address the first player by this name instead of by uid.
        server.editPlayer(client.uid, [](JsonValue& tree) { tree["user"]["name"] = "First"; });
        other.enter("second");
    }

    void befriend() {
        succeed("friend.send", {uidOf(other)});
        // A failed ASSERT leaves this helper, but not the test that called it.
        ASSERT_EQ(other.call("friend.accept", {uidOf(client)}).get("result"), 1);
    }

    TestClient other;
};

TEST_F(Friends, TwoAccountsBefriendEachOtherAndNeitherActsForTheOther) {
    // An ideographic and a no-break space pad the name, which is in lower case too, and it must
    // still find "First".
    ASSERT_EQ(other.call("friend.send", {" \u3000first\u00A0 "}).get("result"), 1);
    EXPECT_EQ(other.call("friend.accept", {uidOf(client)}).get("data"), kNoSuchRequest.code);

    // The copy keeps the second player's login but claims the first player's uid. The first player
    // could rightly make this call, so only the mismatch can refuse it, and the request must still
    // be waiting afterwards.
    TestClient impostor = other;
    impostor.uid = client.uid;
    const JsonValue accept = JsonArray{"friend.accept", uidOf(other)};
    EXPECT_TRUE(impostor.send(impostor.envelope(JsonArray(1, accept))).has("err_id"));
    EXPECT_EQ(statusSeenBy(client, other.uid), static_cast<int>(Relation::AskedBy));

    succeed("friend.accept", {uidOf(other)});
    EXPECT_EQ(statusSeenBy(client, other.uid), kFriend);
    EXPECT_EQ(statusSeenBy(other, client.uid), kFriend);

    succeed("friend.delete", {uidOf(other)});
    EXPECT_EQ(statusSeenBy(other, client.uid), kNone);
}

TEST_F(Friends, SenselessRequestsAreRefused) {
    EXPECT_EQ(refusal("friend.send", {""}), kNoSuchPlayer.code);
    EXPECT_EQ(refusal("friend.send", {"99999999"}), kNoSuchPlayer.code);
    EXPECT_EQ(refusal("friend.send", {"First"}), kThatIsYou.code);
    EXPECT_EQ(refusal("friend.hello", {uidOf(client)}), kThatIsYou.code);
    EXPECT_EQ(refusal("friend.cancel", {uidOf(other)}), kNoSuchRequest.code);
    succeed("friend.send", {uidOf(other)});
    EXPECT_EQ(refusal("friend.send", {uidOf(other)}), kAlreadyAsked.code);
    EXPECT_EQ(refusal("friend.delete", {uidOf(other)}), kNotFriends.code);

    // Each has now asked the other, which makes them friends without an accept.
    other.call("friend.send", {"First"});
    EXPECT_EQ(refusal("friend.send", {uidOf(other)}), kAlreadyFriends.code);
}

TEST_F(Friends, AFullListTakesNobodyMore) {
    // This request must arrive before the list fills up, since a later one is refused, as the end
    // of the test shows.
    other.call("friend.send", {"First"});
    arrange([](Player& player) {
        for (const int uid : rivalUids(player.world())) {
            // Rivals already related to the player are passed over, and once the list is full the
            // remaining turns do nothing.
            if (!hasRoomForFriend(player) || relationOf(player, uid) != Relation::None) continue;
            askForFriendship(player.world().player(uid), player);
            acceptFriendship(player, player.world().player(uid));
        }
    });
    EXPECT_EQ(refusal("friend.accept", {uidOf(other)}), kOwnListIsFull.code);
    // Cancelling also turns down a request received, so the second player can ask anew and meets
    // the full list instead of kAlreadyAsked.
    succeed("friend.cancel", {uidOf(other)});
    EXPECT_EQ(other.call("friend.send", {"First"}).get("data"), kTheirListIsFull.code);
}

TEST_F(Friends, AGreetingPaysBothOnceADayEvenAfterParting) {
    befriend();
    const int before = user()["fp"].asInt();
    succeed("friend.hello", {uidOf(other)});
    EXPECT_EQ(user()["fp"], before + 10);
    const JsonValue news = other.call("friend.get_friends_info");
    // Measured from the first player's starting value, so both accounts must begin with the same
    // fp.
    EXPECT_EQ(news["base_data"]["user"]["fp"], before + 10);
    EXPECT_EQ(news["data"]["helped_info"][0]["name"], "First");

    // Parting and befriending again must not clear the day's greeting; only the next day does.
    succeed("friend.delete", {uidOf(other)});
    befriend();
    EXPECT_EQ(refusal("friend.hello", {uidOf(other)}), kAlreadyGreeted.code);
    Clock::advance(kSecondsPerDay);
    succeed("friend.hello", {uidOf(other)});
}

TEST_F(Friends, AnInviteCodeRewardsBothSidesOnce) {
    const JsonValue code = other.tree.get("user")["recommend_code"];
    EXPECT_EQ(refusal("friend.input_recommend_code", {""}), 35102);
    EXPECT_EQ(refusal("friend.input_recommend_code", {user()["recommend_code"].asString()}), 35103);

    const std::size_t boxed = tree()["tmppack"].size();
    succeed("friend.input_recommend_code", {code.asString()});
    EXPECT_EQ(tree()["tmppack"].size(), boxed + 2);
    EXPECT_EQ(server.playerTree(other.uid).get("tmppack").size(), boxed + 2);
    EXPECT_EQ(refusal("friend.input_recommend_code", {code.asString()}), 35101);
}

TEST_F(Friends, RivalsCallAsTheDaysPassButDoNotPileUpRequests) {
    const int before = user()["fp"].asInt();
    for (int day = 0; day < 10; ++day) {
        Clock::advance(kSecondsPerDay);
        succeed("friend.get_friends_info");
    }
    EXPECT_GT(user()["fp"].asInt(), before);
    EXPECT_EQ(succeed("friend.get_friends_info").get("helped_info").size(), 10U);
    // Ten days of calls leave just three requests waiting.
    arrange([](Player& player) { EXPECT_EQ(relatedTo(player, Relation::AskedBy).size(), 3U); });
}

// The veteran starts out as friends with four rivals. One of them has as many requests waiting as anyone may,
// so a new veteran is made without that one and the rival's requests stay as they were.
TEST_F(Friends, ASavedPlayerIsMadeWithoutTheRivalsWhoseRequestsAreFull) {
    int fox = 0;
    int lotus = 0;
    server.actAs(client.uid, [&](Call& call) {
        fox = call.world.directory().withName("RiverFox").value();
        lotus = call.world.directory().withName("LotusBlade").value();
        // Each request comes from a new player, since asking the same one twice is refused. The
        // count is 100 again at the end, so the third account's arrival added none.
        for (int asker = 0; asker < 100; ++asker) {
            askForFriendship(newPlayer(call.world, JsonObject{{"user", JsonObject{{"level", 10}}}}),
                             call.world.player(fox));
        }
    });

    TestClient third(server.port());
    third.enter("third");
    ASSERT_NE(third.uid, 0);
    EXPECT_EQ(statusSeenBy(third, fox), kNone);
    EXPECT_EQ(statusSeenBy(third, lotus), kFriend);
    server.actAs(third.uid, [&](Call& call) {
        EXPECT_EQ(relatedTo(call.world.player(fox), Relation::AskedBy).size(), 100U);
    });
}

TEST_F(Friends, RivalsAreRankedPlayersWithLawfulTeamsAndAreSeededOnce) {
    server.actAs(client.uid, [](Call& call) {
        const int ranked = call.world.directory().rankedCount();
        // The rivals are there already, so seeding again must leave the count as it was.
        seedRivals(call.world);
        EXPECT_EQ(call.world.directory().rankedCount(), ranked);
        EXPECT_GE(ranked, 50);
        for (const int uid : rivalUids(call.world)) {
            Player& rival = call.world.player(uid);
            // checkedFormation reports an unlawful team by throwing, so its result is not needed
            // here.
            EXPECT_NO_THROW(checkedFormation(rival, rival.user().get("embattle")["1"])) << rival.name();
        }
    });
}

}  // namespace
}  // namespace tarvo::server
