/*
 * Merges server deltas into player data and checks the result, above all the limits on how far a
 * delta may make the tree grow. Most cases build a tree, pass it with a delta to
 * DatModule::updateUserDataServer and compare sizes or contents. The deltas often change "user" as
 * well, to show that a refused part does not stop the rest. The last tests cover the texts of
 * broadcasts and the values that GamePlayerMgr derives from the same shared data.
 */
#include <fmt/core.h>

#include "Classes/Manager/GamePlayerMgr.h"
#include "tests/Classes/DataFixture.h"
#include "tests/support/system/Trees.h"

namespace tarvo {
namespace {

using PlayerData = DataFixture;

// The bounds of what a delta may make the tree hold, written out so that widening one fails its test.
constexpr std::size_t kArrayGap = 10'000;
constexpr std::size_t kArrayLength = 100'000;
// Counts the nulls that one delta puts in to reach an index, over all the arrays it touches
// together.
constexpr std::size_t kGapNullsPerDelta = 100'000;
// Holds for each object by itself, not for the tree as a whole.
constexpr std::size_t kObjectMembers = 10'000;
constexpr std::size_t kTreeValues = 500'000;
// This is 16,777,216 bytes, with keys and texts counted together.
constexpr std::size_t kTreeTextBytes = std::size_t{16} << 20;

TEST_F(PlayerData, ADeltaPatchesTheTree) {
    // In an object, null or an empty container removes a member. In an array, null leaves an
    // existing element alone, and an object patches elements by index. A list merged into an
    // object uses its indices as keys. Where old and new do not fit together, the new value
    // replaces the old, but a null for the whole tree changes nothing.
    const struct {
        const char* before;
        const char* delta;
        const char* after;
    } cases[] = {
        {R"({"a":1,"b":2})", R"({"a":null,"c":3})", R"({"b":2,"c":3})"},
        {R"({"a":1,"b":2,"c":3})", R"({"a":{},"b":[],"x":{}})", R"({"c":3})"},
        {R"({"s":{"1":{"lv":3,"hp":9}}})", R"({"s":{"1":{"lv":4},"2":{"lv":1}}})",
         R"({"s":{"1":{"lv":4,"hp":9},"2":{"lv":1}}})"},
        {"[1,2,3]", "[9]", "[9,2,3]"},
        {"[1,2,3]", "[null,null,null,4,null]", "[1,2,3,4,null]"},
        {"[]", R"({"2":"x"})", R"([null,null,"x"])"},
        {R"([{"a":1},"b"])", R"({"0":{"z":2},"1":"c"})", R"([{"a":1,"z":2},"c"])"},
        {"[1]", R"({"-1":5,"10002":6,"99999999999":7})", "[1]"},
        {"{}", R"(["x",null])", R"({"0":"x","1":null})"},
        {"{}", R"({"a":{"b":null}})", R"({"a":{"b":null}})"},
        {R"("5")", R"({"k":1})", R"({"k":1})"},
        {R"({"k":1})", "7", "7"},
        {R"({"k":1})", "null", R"({"k":1})"},
    };
    for (const auto& c : cases) {
        JsonValue tree = parsed(c.before);
        DatModule::updateUserDataServer(tree, parsed(c.delta));
        EXPECT_EQ(tree, parsed(c.after)) << c.before << " + " << c.delta;
    }
}

TEST_F(PlayerData, AnArrayGrowsOnlyWithinItsBoundsAndTheRestOfTheDeltaStillApplies) {
    constexpr std::size_t gap = kArrayGap;
    constexpr std::size_t most = kArrayLength;
    const auto key = [](std::size_t index) { return JsonObject{{std::to_string(index), 1}}; };
    // The hostile form: zero-padded keys, each a whole gap past the one before.
    JsonValue stretching;
    // With ten digits each, the keys sort as text in the same order as their numbers, so each one
    // finds the array already stretched by the one before.
    for (std::size_t index = gap; index <= 30 * gap; index += gap)
        stretching[fmt::format("{:010}", index)] = 1;
    // An index may lie at most one gap past the end: from length 1, index 10,001 is taken and
    // gives length 10,002, while 10,002 is refused. No index reaches 100,000 either, so the
    // stretching keys stop after 90,000, at length 90,001.
    const struct {
        std::size_t length;
        JsonValue delta;
        std::size_t after;
    } cases[] = {
        {1, key(1 + gap), 2 + gap},      {1, key(2 + gap), 1},          {most - 2, key(most - 1), most},
        {most - 1, key(most), most - 1}, {0, JsonArray(most, 1), most}, {1, JsonArray(most + 1, 1), most},
        {0, stretching, 9 * gap + 1},
    };
    for (const auto& [length, delta, after] : cases) {
        JsonValue tree = JsonObject{{"list", JsonArray(length, 0)}, {"user", 1}};
        DatModule::updateUserDataServer(tree, JsonObject{{"list", delta}, {"user", 2}});
        EXPECT_EQ(tree["list"].size(), after) << length << " + " << delta.toCompact().substr(0, 40);
        EXPECT_EQ(tree["user"], 2);
    }
}

TEST_F(PlayerData, OneDeltaFillsNoMoreGapsThanOneLongestArrayHoldsHoweverManyItNames) {
    constexpr int lists = 20;
    JsonValue tree;
    JsonValue delta;
    for (int i = 0; i < lists; ++i) {
        tree[fmt::format("list{:02}", i)] = JsonArray{0};
        // Index 10,000 in a list of one element needs 9,999 nulls and then the new value.
        delta[fmt::format("list{:02}", i)] = JsonObject{{std::to_string(kArrayGap), 1}};
    }
    const auto elements = [&tree] {
        std::size_t count = 0;
        for (const auto& [name, list] : tree.asObject()) count += list.size();
        return count;
    };
    DatModule::updateUserDataServer(tree, delta);
    // Ten lists use 99,990 nulls, and an eleventh would pass 100,000. The allowance of two for
    // each list covers its first element and its new value.
    EXPECT_LE(elements(), kGapNullsPerDelta + 2 * lists);
    EXPECT_EQ(tree["list00"].size(), kArrayGap + 1);
    // The bound is on each delta: the next one fills the rest.
    DatModule::updateUserDataServer(tree, delta);
    EXPECT_EQ(elements(), lists * (kArrayGap + 1));
}

// Numbered members, as the server names generals.
JsonObject numbered(std::size_t count, std::size_t first = 0) {
    JsonObject members;
    for (std::size_t i = first; i < first + count; ++i) members.emplace(std::to_string(i), 0);
    return members;
}

TEST_F(PlayerData, AnObjectGainsMembersOnlyWithinItsBoundAndTheRestOfTheDeltaStillApplies) {
    constexpr std::size_t most = kObjectMembers;
    const JsonValue full = numbered(most);
    // Only keys that are new count against the bound. With 9,999 members in place, keys 1 to
    // 10,000 add one and all fit, while keys 2 to 10,001 add two and one is dropped. Elements of
    // an array count as numbered keys.
    const struct {
        const char* what;
        JsonValue before;
        JsonValue delta;
        std::size_t after;
    } cases[] = {
        {"one new member short of the bound", numbered(most - 1), numbered(1, most), most},
        {"two new members", numbered(most - 1), numbered(2, most), most},
        {"an array's elements", numbered(20, 100'000), JsonArray(2 * most, 0), most},
        {"an array's elements, to the bound", numbered(20, 100'000), JsonArray(most - 20, 0), most},
        {"numbered keys", JsonObject{}, numbered(37 * most), most},
        {"a new object", nullptr, numbered(most + 1), most},
        {"a new object of objects", nullptr, JsonObject{{"a", full}, {"b", full}}, 2},
        {"an object in place of a number", 5, numbered(most + 1), most},
    };
    for (const auto& [what, before, delta, after] : cases) {
        JsonValue tree = JsonObject{{"samurai", before}, {"user", 1}};
        DatModule::updateUserDataServer(tree, JsonObject{{"samurai", delta}, {"user", 2}});
        EXPECT_EQ(tree["samurai"].size(), after) << what;
        // Nested objects are checked too: "a" and "b" each hold up to the bound by themselves,
        // although together they exceed it.
        for (const auto& [key, member] : tree["samurai"].asObject()) ASSERT_LE(member.size(), most) << what;
        EXPECT_EQ(tree["user"], 2) << what;
    }

    // A full object still changes and loses members, and takes new ones once it has room.
    JsonValue tree = JsonObject{{"samurai", full}};
    // Removing "0" makes one place, which "x" takes, so "y" finds the object full again.
    DatModule::updateUserDataServer(tree, parsed(R"({"samurai":{"0":null,"1":7,"x":1,"y":1}})"));
    EXPECT_EQ(tree["samurai"].size(), most);
    EXPECT_EQ(tree["samurai"]["1"], 7);
    EXPECT_EQ(tree["samurai"]["x"], 1);
    EXPECT_FALSE(tree["samurai"].asObject().contains("y"));
    // The list's first element would be a new member "0" and is refused by the full object, while
    // "1" exists and is changed to 8.
    DatModule::updateUserDataServer(tree, JsonObject{{"samurai", JsonArray{9, 8, 7}}});
    EXPECT_EQ(tree["samurai"]["1"], 8);
    EXPECT_FALSE(tree["samurai"].asObject().contains("0"));
}

TEST_F(PlayerData, TheTreeTakesNoMoreValuesInAllThanItsBoundHoweverManyDeltasAddTo) {
    constexpr std::size_t most = kTreeValues;
    // The root, the number of "user", the list and its zeros: ten values short of the bound.
    const JsonValue nearlyFull = JsonObject{{"list", JsonArray(most - 13, 0)}, {"user", 1}};
    ASSERT_EQ(valuesIn(nearlyFull), most - 10);
    const struct {
        std::size_t zeros;
        std::size_t kept;
    } cases[] = {{9, 9}, {10, 9}, {1'000, 9}};
    // Ten values are left and the new array takes one for itself, so at most nine zeros go in.
    // Changing "user" adds no value and works even in a full tree.
    for (const auto& [zeros, kept] : cases) {
        JsonValue tree = nearlyFull;
        DatModule::updateUserDataServer(tree, JsonObject{{"more", JsonArray(zeros, 0)}, {"user", 2}});
        EXPECT_EQ(tree["more"].size(), kept) << zeros;
        EXPECT_EQ(tree["user"], 2) << zeros;
        EXPECT_EQ(valuesIn(tree), most) << zeros;
    }

    // Keys and texts are bounded in all too: a text is taken whole or not at all.
    const std::string name(kTreeTextBytes - 12, 'x');
    // "name", "user" and the name: four bytes short of the bound.
    const JsonValue longName = JsonObject{{"name", name}, {"user", 1}};
    // Four bytes are left. "ab" with "cd" fills them exactly, while with "cde" neither key nor
    // text is taken. Replacing the name costs just its growth. In the last case the key "l" fits
    // and its text does not, which leaves an empty list.
    const std::pair<JsonValue, JsonValue> texts[] = {
        {JsonObject{{"ab", "cd"}}, JsonObject{{"ab", "cd"}}},
        {JsonObject{{"ab", "cde"}}, JsonObject{}},
        {JsonObject{{"name", name + "abcd"}}, JsonObject{{"name", name + "abcd"}}},
        {JsonObject{{"name", name + "abcde"}}, JsonObject{{"name", name}}},
        {JsonObject{{"l", JsonArray{"abc"}}}, JsonObject{{"l", JsonArray{"abc"}}}},
        {JsonObject{{"l", JsonArray{"abcd"}}}, JsonObject{{"l", JsonArray{}}}},
    };
    for (const auto& [delta, kept] : texts) {
        JsonValue tree = longName;
        JsonValue withUser = delta;
        withUser["user"] = 2;
        DatModule::updateUserDataServer(tree, withUser);
        for (const auto& [key, value] : kept.asObject()) EXPECT_EQ(tree[key], value) << key;
        // The tree already has "name" and "user", so a kept name adds no member and any other kept
        // key adds one.
        EXPECT_EQ(tree.size(), kept.has("name") ? 2 : kept.size() + 2) << delta.toCompact().substr(0, 9);
        EXPECT_EQ(tree["user"], 2);
    }

    // New keys in every reply, as arrays, gaps and members, fill the tree up to the bound and no further.
    JsonValue tree = JsonObject{{"gaps", JsonArray{0}}, {"user", 1}};
    // Each round asks for 50,005 values in lists, 10,001 in an object and 10,000 through the gap.
    // Twelve rounds come to over 840,000, so the bound of 500,000 is met on the way.
    for (int reply = 0; reply < 12; ++reply) {
        JsonValue delta;
        for (int list = 0; list < 5; ++list) delta[fmt::format("r{}a{}", reply, list)] = JsonArray(10'000, 0);
        delta[fmt::format("r{}o", reply)] = numbered(kObjectMembers);
        delta["user"] = reply;
        DatModule::updateUserDataServer(tree, delta);
        // This index lies one gap less one past the end: 9,999 nulls and the zero itself add
        // 10,000 elements.
        const std::size_t past = tree["gaps"].size() + kArrayGap - 1;
        DatModule::updateUserDataServer(tree, JsonObject{{"gaps", JsonObject{{std::to_string(past), 0}}}});
        EXPECT_EQ(tree["user"], reply);
    }
    EXPECT_EQ(valuesIn(tree), most);
    // What is removed makes room again.
    DatModule::updateUserDataServer(tree, parsed(R"({"r0a0":null,"x":[1,2,3]})"));
    EXPECT_EQ(tree["x"].size(), 3U);
    // The removed list gives back itself and its 10,000 zeros; "x" takes one value for its list
    // and three for the elements.
    EXPECT_EQ(valuesIn(tree), most - 10'001 + 4);
}

// A player that arrives whole is held to what merges may make the tree hold, just at each bound and past it.
TEST_F(PlayerData, AWholeTreeIsWithinBoundsUpToWhatMergesMayMakeItHold) {
    // Here the tree is judged and not trimmed: a single member, value or byte too many makes the
    // whole tree fail.
    const std::size_t values = kTreeValues;
    const std::size_t text = kTreeTextBytes;
    const struct {
        const char* what;
        JsonValue tree;
        bool within;
    } cases[] = {
        {"members at the bound", JsonObject{{"samurai", numbered(kObjectMembers)}}, true},
        {"one member more", JsonObject{{"samurai", numbered(kObjectMembers + 1)}}, false},
        // The root, the list and its zeros.
        {"values at the bound", JsonObject{{"list", JsonArray(values - 2, 0)}}, true},
        {"one value more", JsonObject{{"list", JsonArray(values - 1, 0)}}, false},
        // The key "t" and its text.
        {"text at the bound", JsonObject{{"t", std::string(text - 1, 'x')}}, true},
        {"one byte more", JsonObject{{"t", std::string(text, 'x')}}, false},
    };
    for (const auto& [what, tree, within] : cases) EXPECT_EQ(DatModule::isWithinBounds(tree), within) << what;
}

TEST_F(PlayerData, BroadcastsQueueOldestFirst) {
    data().processBroadcasts({1, 2});
    EXPECT_EQ(data().processBroadcasts({3, 4, 5}), 3);
    EXPECT_EQ(data().broadcasts, parsed("[1,2,3,4,5]"));
}

TEST_F(PlayerData, EachKindOfBroadcastHasItsText) {
    // A general's number leads to its name, and its "rare" value leads to the string wjrare_5,
    // which gives "legend".
    data().wjbase = table(R"([{"id":"201","name":"Guan Yu","rare":"5"}])");
    addString("wjrare_5", "legend");
    addString("boardcast_1001", "%s won%s%n");
    addString("boardcast_2001", "%s drew [%s] [%s]");
    addString("boardcast_4001", "%s on %d");
    addString("boardcast_1005", "100%% %s");
    // A placeholder without an argument becomes empty, and an unknown one such as %n stays. Text
    // that is filled in is not searched again, so a player called "%d" keeps that name. Kind 5
    // takes no arguments and its text is returned untouched, while an unknown kind gives an empty
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":1,"1":"Ann"})", "Ann won%n"},
        {R"({"id":2,"1":"Ann","2":201})", "Ann drew [legend] [Guan Yu]"},
        {R"({"id":2,"1":"Ann","2":0})", "Ann drew [] []"},
        {R"({"id":4,"1":"%d","2":12})", "%d on 12"},
        {R"({"id":5})", "100%% %s"},
        {R"({"id":7,"1":"Ann"})", ""},
    };
    for (const auto& [entry, text] : cases) EXPECT_EQ(DatModule::getBroadcastString(parsed(entry)), text);

    // The next character takes three bytes and would end at byte 257. It is dropped whole, with
    // all that follows, so the cut never splits a character.
    const std::string start(254, 'a');
    EXPECT_EQ(DatModule::getBroadcastString(JsonObject{{"id", 1}, {"1", start + "關羽"}}), start);
}

TEST_F(PlayerData, GeneralsAreFreshUntilTheNextSnapshot) {
    GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    data().userData = parsed(R"({"samurai":{"1":{"sid":101}}})");
    // Before a snapshot every general counts as fresh. The result maps the general's key, not its
    // sid, to "1".
    EXPECT_EQ(player.getFreshSamuri(), parsed(R"({"1":"1"})"));
    player.saveLastSamuri();
    data().userData["samurai"]["2"]["sid"] = 102;
    EXPECT_EQ(player.getFreshSamuri(), parsed(R"({"2":"1"})"));
}

TEST_F(PlayerData, LimitsFollowTheLevelOnlyOnceItIsAnnounced) {
    data().playerexp =
        table(R"([{"id":"1","needexp":"0","costlimit":"10"}, {"id":"2","needexp":"50","costlimit":"12"},
                                 {"id":"3","needexp":"180"}])");
    data().userData["user"]["level"] = 1;
    // The manager has to be fetched while the level is still 1, because it keeps the limits of the
    // level it has seen. The change to 2 in the data then goes unnoticed until playerLevelUp.
    GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    data().userData["user"]["level"] = 2;
    EXPECT_EQ(player.getBattleCostByPlayerLv(), 10);
    player.playerLevelUp();
    EXPECT_EQ(player.getBattleCostByPlayerLv(), 12);
    // The table holds running totals, so the need is the difference of two rows: 180 - 50 = 130.
    EXPECT_EQ(player.getNeedExpToNextLevel(), 130);
}

}  // namespace
}  // namespace tarvo
