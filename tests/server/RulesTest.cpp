/*
 * Runs the game rules directly against a stored player, mostly through arrange, which applies a
 * change and returns the delta the client received. Tests that need the World or the Call itself
 * go through actAs instead. A rule that refuses throws a Refusal, and codeOf turns it into a
 * number that can be compared. Expectations on tree() and user() read the client's copy, so they
 * show that a change was sent as well as made. Many literal numbers rest on the contents of the
 * veteran's player file and change with it.
 */
#include <climits>

#include "base/Clock.h"
#include "server/rules/Energy.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"
#include "server/rules/Players.h"
#include "server/rules/Rivals.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

using Rules = ServerTest;

constexpr int kBun = 1001;
constexpr int kIronSword = 5001;
constexpr int kWornBlade = 5008;

// Gives the code of the Refusal that the action throws, or 0 when it returns normally; other
// exceptions pass through. Because the refusal is caught here, a change can try several forbidden
// things and still go on to a permitted one.
int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.error.code;
    }
    return 0;
}

TEST_F(Rules, ItemsStackEquipmentDoesNotAndCurrenciesNeverOverflow) {
    const JsonValue delta = arrange([](Player& player) {
        grant(player, parseGoods("1001:2,5002:2,900003:7"));
        grant(player, {kCoin, INT_MAX});
    });
    // The two buns join the stack that is already there, while each piece of 5002 takes an entry
    // of its own: 1 + 2 = 3. The third kind of goods goes to the user's soul, not into the pack.
    EXPECT_EQ(delta["pack"].size(), 3u);
    EXPECT_EQ(delta["pack"][stackOf(kBun)].toCompact(), R"({"ie":0,"iid":1001,"num":7})");
    EXPECT_EQ(delta["user"]["soul"], 3007);
    EXPECT_EQ(delta["user"]["coin"], INT_MAX);
}

TEST_F(Rules, OnlyWhatIsOwnedAndNotWornCanBeSpent) {
    // Looked up before the change, because afterwards the client has no such stack left to find.
    const std::string buns = stackOf(kBun);
    const JsonValue delta = arrange([](Player& player) {
        EXPECT_EQ(codeOf([&] { spend(player, {kGold, 20001}); }), kNotEnoughGold.code);
        EXPECT_EQ(codeOf([&] { spend(player, {kGold, -1}); }), kBadArgument.code);
        EXPECT_EQ(codeOf([&] { spend(player, {kWornBlade, 1}); }), kNotEnoughItems.code);
        spend(player, {kBun, 5});
    });
    // Five buns are the whole stack, and a removed entry reaches the client as an empty object
    // under its key. Comparing the whole delta also shows that the three refused spends left no
    // trace, since no gold appears in it.
    EXPECT_EQ(delta, JsonValue(JsonObject{{"pack", JsonObject{{buns, JsonObject()}}}}));
}

TEST_F(Rules, GeneralsWithoutRoomWaitInTheRewardBox) {
    const JsonValue delta = arrange([](Player& player) {
        // Leaves room for exactly one more, so of the three generals granted one joins and two go
        // to the box.
        player.user()["samurai_max"] = static_cast<int>(player.generals().size()) + 1;
        grant(player, {101, 3});
    });
    EXPECT_EQ(delta["samurai"].size(), 1u);
    EXPECT_EQ(delta["tmppack"].size(), 2u);
}

TEST_F(Rules, AGeneralLevelsUpToItsLimitAndIsSentWhole) {
    const std::string uid = generalOf(501);
    const JsonValue before = tree()["samurai"][uid];
    // Level 2 takes 40 experience here: 39 leave the general at level 1, and the single point
    // added next raises it.
    EXPECT_EQ(arrange([&](Player& player) { addGeneralExp(player, uid, 39); }).get("samurai")[uid]["level"],
              1);

    const JsonValue risen =
        arrange([&](Player& player) { addGeneralExp(player, uid, 1); }).get("samurai")[uid];
    EXPECT_EQ(risen["level"], 2);
    EXPECT_GT(risen["atk"].asInt(), before["atk"].asInt());
    // An equal number of members shows that the general came whole, not just the members that
    // changed.
    EXPECT_EQ(risen.size(), before.size());

    // Far more experience than the levels need stops at max_level and must not wrap around.
    arrange([&](Player& player) { addGeneralExp(player, uid, INT_MAX); });
    EXPECT_EQ(tree()["samurai"][uid]["level"], before["max_level"]);
}

TEST_F(Rules, EquipmentCountsWhileWornAndReturnsToThePack) {
    const std::string uid = generalOf(501);
    const int attack = tree()["samurai"][uid]["atk"].asInt();
    arrange([&](Player& player) {
        // A blade that is already worn and an item that is no equipment are refused with the same
        // code.
        EXPECT_EQ(codeOf([&] { equip(player, uid, stackOf(kWornBlade)); }), kNoSuchItem.code);
        EXPECT_EQ(codeOf([&] { equip(player, uid, stackOf(kBun)); }), kNoSuchItem.code);
        equip(player, uid, stackOf(kIronSword));
    });
    EXPECT_EQ(tree()["samurai"][uid]["atk"], attack + 20);

    // The general leaves with the sword still on, so removal itself has to take it off; "ie" is 0
    // again once nobody wears it.
    arrange([&](Player& player) { removeGeneral(player, uid); });
    EXPECT_FALSE(tree()["samurai"].has(uid));
    EXPECT_EQ(tree()["pack"][stackOf(kIronSword)]["ie"], 0);
}

TEST_F(Rules, AFormationMustKeepTheTeamRules) {
    // Numbers the positions from "1" in the order of the ids, so {201, 202} becomes {"1": ...,
    // "2": ...}. Naming an id twice sends the same general twice, as generalOf finds the same key
    // both times.
    const auto check = [this](Player& player, const std::vector<int>& sids) {
        JsonValue sent;
        for (const int sid : sids) sent[std::to_string(sent.size() + 1)] = generalOf(sid);
        return codeOf([&] { checkedFormation(player, sent); });
    };
    server.actAs(client.uid, [&](Call& call) {
        EXPECT_EQ(check(call.player, {201, 202, 401, 301, 204}), 0);
        EXPECT_EQ(check(call.player, {}), kTeamIsEmpty.code);
        EXPECT_EQ(check(call.player, {201, 201}), kSameGeneralTwice.code);
        EXPECT_EQ(check(call.player, {101}), kNoSuchGeneral.code);
        EXPECT_EQ(check(call.player, {501, 502, 504, 212, 211, 110}), kTeamIsTooLarge.code);
        // Comes last because it alters the player for the checks after it. The three generals
        // below were part of the team of five accepted above, so it is the lower level that makes
        // them too expensive.
        call.player.user()["level"] = 1;
        EXPECT_EQ(check(call.player, {201, 202, 401}), kTeamCostsTooMuch.code);
    });
}

TEST_F(Rules, StaminaRegrowsToItsLimitAndAFullBarSavesNothingUp) {
    const int limit = user()["spmax"].asInt();
    const auto staminaAfter = [this](int seconds) {
        Clock::advance(seconds);
        return server.playerTree(client.uid).get("user")["sp"].asInt();
    };
    // Time passes while the bar is full. Were it saved up, the points spent next would return
    // early instead of after a full 180 seconds.
    Clock::advance(1000);
    arrange([](Player& player) { spendEnergy(player, kStamina, 3); });
    // One point takes 180 seconds: nothing after 179, one after the next second. The 9000 seconds
    // that follow would be worth 50 points, but only the two missing ones are added.
    EXPECT_EQ(staminaAfter(179), limit - 3);
    EXPECT_EQ(staminaAfter(1), limit - 2);
    EXPECT_EQ(staminaAfter(9000), limit);
    // No call was made since the points were spent, so the copies must count as in step although
    // the client was not told of the regrowth.
    EXPECT_EQ(outOfStep(tree(), server.playerTree(client.uid)), "");

    // Points that are given may exceed the limit; time then neither adds to them nor cuts them
    // back.
    arrange([](Player& player) { addEnergy(player, kStamina, 10); });
    EXPECT_EQ(staminaAfter(9000), limit + 10);
}

TEST_F(Rules, NewLevelsRaiseTheLimitsAndRefillStamina) {
    const int limit = user()["spmax"].asInt();
    arrange([](Player& player) {
        // Spending first makes the refill visible. The experience added is the difference to what
        // level 22 needs, which lands exactly on the threshold.
        spendEnergy(player, kStamina, 20);
        addPlayerExp(player,
                     player.world().table("playerexp").at(22).number("needexp") - player.number("exp"));
    });
    EXPECT_EQ(user()["level"], 22);
    EXPECT_GT(user()["spmax"].asInt(), limit);
    EXPECT_EQ(user()["sp"], user()["spmax"]);
}

TEST_F(Rules, TheDirectorySeesTheChangesOfItsOwnTransaction) {
    server.actAs(client.uid, [](Call& call) {
        World& world = call.world;
        // Both newcomers have the same score, one below the player's, so their order shows that a
        // tie goes to the one created first. The lookups run before the transaction ends and must
        // already see the new name and score.
        Player& elder = newPlayer(world, JsonObject{{"score", INT_MAX - 1}});
        Player& younger = newPlayer(world, JsonObject{{"score", INT_MAX - 1}});
        younger.user()["name"] = "Latecomer";
        call.player.score = INT_MAX;

        EXPECT_EQ(world.directory().ranking(1, 3),
                  (std::vector{call.player.uid(), elder.uid(), younger.uid()}));
        EXPECT_EQ(world.directory().rankOf(younger.uid()), 3);
        EXPECT_EQ(world.directory().withName("LATECOMER"), younger.uid());
        EXPECT_EQ(world.directory().withName(""), std::nullopt);
        EXPECT_EQ(world.directory().withInviteCode(elder.text("recommend_code")), elder.uid());
        EXPECT_EQ(summaryOf(call.player).get("sid"), 201);
    });
}

TEST_F(Rules, APlayerReadForAListAndThenChangedIsStored) {
    int other = 0;
    server.actAs(client.uid, [&other](Call& call) {
        other = rivalUids(call.world).front();
        // Loads the player for reading before asking for the same one to change. Both must be one
        // object, and the second actAs shows that the new score outlived this transaction.
        const Player& read = call.world.readPlayer(other);
        Player& changed = call.world.player(other);
        EXPECT_EQ(&read, &changed);
        changed.score = 4321;
    });
    server.actAs(other, [](Call& call) { EXPECT_EQ(call.player.score, 4321); });
}

TEST_F(Rules, BeingOutOfStepNamesWhatDiffers) {
    // The altered copy stands in for the client's. The null "scribble" is not reported, since null
    // counts the same as absent, while the step that the server lacks is shown as null. The lines
    // come sorted by path, stage before user.
    JsonValue wrong = tree();
    wrong["user"]["sp"] = user()["sp"].asInt() - 1;
    wrong["user"]["scribble"] = nullptr;
    wrong["stage"]["9"]["step"] = 1;
    EXPECT_EQ(outOfStep(wrong, tree()),
              "stage.9.step: client 1, server null\nuser.sp: client 87, server 88\n");
}

TEST_F(Rules, OnlyKnownTutorialPhasesAreSaved) {
    // arrange calls this same method with an empty object to fetch its delta, so an empty save
    // must stay acceptable however strict the check on phases becomes.
    EXPECT_EQ(refusal("tutorial.save_progress", {JsonObject{{"tutorial_cheat", 1}}}), kBadArgument.code);
    EXPECT_EQ(refusal("tutorial.save_progress", {JsonObject{{"tutorial_name", 0}}}), kBadArgument.code);
}

}  // namespace
}  // namespace tarvo::server
