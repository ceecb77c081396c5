// What the server adds to a player stays under what the game takes at login. The bounds are written out, so
// that widening one fails here.
#include <fmt/core.h>

#include "base/Clock.h"
#include "server/battle/Armies.h"
#include "server/battle/Road.h"
#include "server/rules/Friends.h"
#include "server/rules/Goods.h"
#include "server/rules/Rivals.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

constexpr int kEquipmentOffer = 2005;  // one sword for 1,500 coins, with no daily limit
constexpr int kSword = 5001;
constexpr int kBunOffer = 1001;  // a bun for 10 gold
constexpr int kBun = 1001;
constexpr int kArmour = 5002;
constexpr int kTent = 1106;  // five places for generals
constexpr int kBagIsFull = 10011;
constexpr int kRewardBoxIsFull = 10012;
constexpr int kRoomAtCeiling = 50204;
constexpr int kDuck = 1002;
// The first purchase's bonus: a general, a seal, three tallies and 50,000 coins.
constexpr int kBonusGeneral = 402;
constexpr int kBonusSeal = 5006;
constexpr int kBonusTally = 2002;

JsonValue stack(int itemId) {
    return JsonObject{{"iid", itemId}, {"num", 1}, {"ie", 0}};
}

// Keys of a letter and digits, which the server's own keys never take.
void fillPack(Player& player, int stacks, int itemId = kArmour) {
    JsonValue& pack = player.tree["pack"];
    pack = JsonObject();
    for (int i = 0; i < stacks; ++i) pack[fmt::format("p{:05}", i)] = stack(itemId);
}

void fillRewardBox(Player& player, int entries, int itemId = kBun) {
    JsonValue& box = player.tree["tmppack"];
    box = JsonObject();
    for (int i = 0; i < entries; ++i) box[fmt::format("b{:05}", i)] = JsonObject{{"iid", itemId}, {"num", 1}};
}

// Requests to or from players who do not exist, which only the bound counts.
void fillRequests(Player& player, Relation relation, int requests) {
    for (int i = 0; i < requests; ++i) {
        player.hidden["friends"][std::to_string(900000 + i)] =
            JsonObject{{"status", static_cast<int>(relation)}, {"since", 0}, {"weight", 0}};
    }
}

// How many of an item wait in a reward box, in all its entries.
int waitingIn(const JsonValue& box, int itemId) {
    int count = 0;
    for (const auto& [key, entry] : box.asObject()) count += entry["iid"] == itemId ? entry["num"].asInt() : 0;
    return count;
}

class Bounds : public ServerTest {
protected:
    int number(const char* key) const { return user()[key].asInt(); }
    std::size_t size(const char* branch) const { return tree()[branch].size(); }
    int waiting(int itemId) const { return waitingIn(tree()["tmppack"], itemId); }
};

TEST_F(Bounds, APurchaseThatWouldPassTheBagsBoundIsRefusedWithNothingPaid) {
    struct Case {
        const char* what;
        int stacks;
        int itemInBag;
        int offer;
        bool sold;
    };
    const Case cases[] = {
        {"a sword into a bag one under the bound", 4'999, kArmour, kEquipmentOffer, true},
        {"a sword into a full bag", 5'000, kArmour, kEquipmentOffer, false},
        // The battle's popup eats it as soon as it is bought.
        {"a bun into a full bag without buns", 5'000, kArmour, kBunOffer, true},
        {"a bun onto a stack of buns in a full bag", 5'000, kBun, kBunOffer, true},
    };
    for (const Case& c : cases) {
        arrange([&c](Player& player) { fillPack(player, c.stacks, c.itemInBag); });
        const int coin = number("coin");
        const int gold = number("gold");
        if (!c.sold) {
            EXPECT_EQ(refusal("shop.buy_item", {std::to_string(c.offer)}), kBagIsFull) << c.what;
            continue;
        }
        succeed("shop.buy_item", {std::to_string(c.offer)});
        EXPECT_EQ(size("pack"), c.itemInBag == kArmour && c.offer == kBunOffer ? 5'001U : 5'000U) << c.what;
        EXPECT_EQ(number("coin") + number("gold"), coin + gold - (c.offer == kEquipmentOffer ? 1'500 : 10))
            << c.what;
    }
}

TEST_F(Bounds, TheRewardBoxTakesNothingIntoAFullBag) {
    arrange([](Player& player) {
        fillPack(player, 5'000);
        fillRewardBox(player, 2, kArmour);
        player.user()["vip"] = 103;
    });
    EXPECT_EQ(refusal("tmppack.get", {"b00000"}), kBagIsFull);
    EXPECT_EQ(refusal("tmppack.get_all_items"), kBagIsFull);
    arrange([](Player& player) { fillPack(player, 4'999); });
    succeed("tmppack.get_all_items");
    EXPECT_EQ(size("pack"), 5'000U);
    EXPECT_EQ(size("tmppack"), 1U);
}

TEST_F(Bounds, TentsRaiseTheRoomToItsCeilingAndVipLevelsAddTheirsOnTop) {
    struct Case {
        const char* what;
        int vip;
        int room;
        int after;  // 0: refused
    };
    const Case cases[] = {
        {"five under the ceiling", 100, 1'995, 2'000},
        {"four under the ceiling", 100, 1'996, 2'000},
        {"at the ceiling", 100, 2'000, 0},
        {"at the ceiling, with the thirty of a VIP level on top", 103, 2'030, 0},
        {"four under the ceiling with a VIP level", 103, 2'026, 2'030},
    };
    for (const Case& c : cases) {
        arrange([&c](Player& player) {
            grant(player, {kTent, 1});
            player.user()["vip"] = c.vip;
            player.user()["samurai_max"] = c.room;
        });
        if (c.after == 0) {
            EXPECT_EQ(refusal("pack.use_item", {stackOf(kTent)}), kRoomAtCeiling) << c.what;
            continue;
        }
        succeed("pack.use_item", {stackOf(kTent)});
        EXPECT_EQ(number("samurai_max"), c.after) << c.what;
    }
}

// Formula 101 makes a sword of three iron, one copper and one tin, for 500 coins.
TEST_F(Bounds, AForgeWhosePieceCouldNotBeKeptIsRefusedBeforeAnythingIsSpent) {
    struct Case {
        const char* what;
        int otherStacks;
        int tin;
        int tries;  // twenty bring the coin forge's chance to all, minus sixteen to nothing
        bool forged;
    };
    const Case cases[] = {
        {"a full bag, at a sure roll", 4'997, 40, 20, false},
        {"a full bag, at a roll that must fail", 4'997, 40, -16, false},
        {"a bag one under its bound", 4'996, 40, 20, true},
        {"a full bag whose last tin the forge takes", 4'997, 1, 20, true},
    };
    for (const Case& c : cases) {
        arrange([&c](Player& player) {
            fillPack(player, c.otherStacks);
            grant(player, {{4001, 40}, {4002, 40}, {4003, c.tin}});
            player.tree["skill_formulation"]["101"] = c.tries;
        });
        if (!c.forged) {
            for (int press = 0; press < 8; ++press) {
                EXPECT_EQ(refusal("pack.compose", {"101", "0"}), kBagIsFull) << c.what;
            }
            continue;
        }
        const int coin = number("coin");
        succeed("pack.compose", {"101", "0"});
        EXPECT_EQ(number("coin"), coin - 500) << c.what;
        EXPECT_FALSE(stackOf(5001).empty()) << c.what;
        EXPECT_LE(size("pack"), 5'000U) << c.what;
    }
}

class Battles : public Bounds {
protected:
    // The veteran's first stage that is not cleared, of six steps at three stamina, and its award of 30 gold
    // and a roast duck, whom a bag full of armour has no room for.
    JsonValue winStage1006() {
        arrange([](Player& player) { stackEvents(player, std::vector(5, StepEvent::Nothing)); });
        for (int step = 1; step <= 6; ++step) succeed("stage.move", {"1006", std::to_string(step)});
        return succeed("arena.stage_battle", {1006, 6, user()["embattle"]["1"], emptyFormation()});
    }
    void fillEverything(int boxEntries) {
        arrange([boxEntries](Player& player) {
            fillPack(player, 5'000);
            fillRewardBox(player, boxEntries);
            player.user()["samurai_max"] = static_cast<int>(player.generals().size());
            player.user()["sp"] = 100;
        });
    }
};

TEST_F(Battles, AWonStandsWithWhatFindsNoRoomInTheBoxOrToldAsLost) {
    for (const auto& [entries, where] : {std::pair{4'999, "boxed"}, std::pair{5'000, "lost"}}) {
        fillEverything(entries);
        arrange([](Player& player) {
            player.tree["stage"]["1006"] = JsonObject{{"step", 0}, {"status", 0}};
        });
        const std::string leader = generalOf(201);
        const int exp = tree()["samurai"][leader]["exp"].asInt();
        const int gold = number("gold");
        const int stamina = number("sp");

        const JsonValue record = winStage1006();
        ASSERT_EQ(record["result"]["status"], 1) << where;
        EXPECT_EQ(record["bonus_detail"][where], JsonValue(JsonObject{{"1002", 1}})) << where;
        EXPECT_EQ(tree()["stage"]["1006"], JsonValue(JsonObject{{"step", 6}, {"status", 1}})) << where;
        EXPECT_EQ(tree()["samurai"][leader]["exp"], exp + record["result"]["exp_add"].asInt()) << where;
        EXPECT_EQ(number("gold"), gold + 30) << where;
        EXPECT_EQ(number("sp"), stamina - 6 * 3) << where;
        EXPECT_EQ(size("pack"), 5'000U) << where;
        EXPECT_EQ(size("tmppack"), 5'000U) << where;
    }
}

TEST_F(Battles, ASpoilFindsTheRosterTheBoxOrTheResultsWordOfItsLoss) {
    struct Case {
        const char* what;
        int boxEntries;
        Goods spoil;
        const char* noted;  // "" for nowhere
    };
    const Case cases[] = {
        {"a general, with the box one under its bound", 4'999, {501, 1}, "boxed"},
        {"a general, with the box at its bound", 5'000, {501, 1}, "lost"},
        {"coins, which take no room", 5'000, {kCoin, 100}, ""},
    };
    for (const Case& c : cases) {
        fillEverything(c.boxEntries);
        server.actAs(client.uid, [&c](Call& call) {
            const int coin = call.player.number("coin");
            Battle battle;
            keepSpoils(call.player, battle, {c.spoil});
            for (const char* where : {"boxed", "lost"}) {
                const JsonValue expected =
                    where == std::string_view(c.noted)
                        ? JsonValue(JsonObject{{std::to_string(c.spoil.id), c.spoil.count}})
                        : JsonValue();
                EXPECT_EQ(battle.record["bonus_detail"][where], expected) << c.what;
            }
            EXPECT_EQ(call.player.tree["tmppack"].size(), std::size_t{5'000}) << c.what;
            EXPECT_EQ(call.player.number("coin"), coin + (c.spoil.id == kCoin ? c.spoil.count : 0)) << c.what;
        });
    }
}

// Floor 30 is the first clearing of the third milestone, whose prize is a piece of armour of a new stack.
TEST_F(Battles, ATowerFloorWonAtAFullBagIsClearedAndItsPrizeToldAsLost) {
    fillEverything(5'000);
    arrange([](Player& player) { player.hidden["tower"]["cleared"] = 29; });
    const int coin = number("coin");
    succeed("infstage.move");
    const JsonValue record = succeed("infstage.battle", {user()["embattle"]["1"], JsonObject()});
    ASSERT_EQ(record["result"]["status"], 1);
    EXPECT_EQ(record["bonus_detail"]["lost"], JsonValue(JsonObject{{"5004", 1}}));
    EXPECT_EQ(record["infstage_data"]["data"]["floor"], 31);
    EXPECT_EQ(number("coin"), coin + 40 * 30);
}

class Invites : public Bounds {
protected:
    Invites() : inviter(server.port()) { inviter.enter("inviter"); }

    std::string code() const { return inviter.tree.get("user")["recommend_code"].asString(); }
    std::size_t inviterBox() { return server.playerTree(inviter.uid).get("tmppack").size(); }

    TestClient inviter;
};

// The invitee asked for two prizes; the inviter's two, 50 gold and a duck, come unasked and may use the box's
// reserve, and past it the gold is credited at once and the duck joins one that waits.
TEST_F(Invites, AnInviteeWithAFullBoxIsRefusedButAnInviterWithOneIsNot) {
    arrange([](Player& player) { fillRewardBox(player, 4'999); });
    EXPECT_EQ(refusal("friend.input_recommend_code", {code()}), kRewardBoxIsFull);

    arrange([](Player& player) { fillRewardBox(player, 4'998); });
    server.actAs(inviter.uid, [](Call& call) { fillRewardBox(call.player, 7'999); });
    succeed("friend.input_recommend_code", {code()});
    EXPECT_EQ(size("tmppack"), 5'000U);
    const JsonValue box = server.playerTree(inviter.uid).get("tmppack");
    EXPECT_EQ(box.size(), 8'001U);
    EXPECT_EQ(waitingIn(box, kGold), 50);
    EXPECT_EQ(waitingIn(box, kDuck), 1);
}

TEST_F(Invites, AnInviterPastTheReserveKeepsBothPrizes) {
    for (const bool duckWaits : {false, true}) {
        arrange([](Player& player) { player.user()["recommend_code_input"] = "0"; });
        int gold = 0;
        server.actAs(inviter.uid, [&gold, duckWaits](Call& call) {
            fillRewardBox(call.player, 8'000, duckWaits ? kDuck : kBun);
            gold = call.player.number("gold");
        });
        succeed("friend.input_recommend_code", {code()});
        const JsonValue inviterTree = server.playerTree(inviter.uid);
        const JsonValue& box = inviterTree["tmppack"];
        EXPECT_EQ(box.size(), duckWaits ? 8'000U : 8'001U) << duckWaits;
        EXPECT_EQ(waitingIn(box, kDuck), duckWaits ? 8'001 : 1) << duckWaits;
        EXPECT_EQ(inviterTree["user"]["gold"].asInt(), gold + 50) << duckWaits;
    }
}

// The fourth day's gift is three buns, which find no room in a full bag; past the box's reserve they join
// the buns that wait, or make the only entry of buns.
TEST_F(Bounds, TheDaysGiftIsKeptAtAFullBagAndAFullBox) {
    struct Case {
        int entries;
        int itemInBox;
        std::size_t entriesAfter;
        int bunsAfter;
    };
    for (const Case& c : {Case{8'000, kBun, 8'000, 8'003}, Case{8'000, kArmour, 8'001, 3},
                          Case{8'001, kArmour, 8'002, 3}}) {
        arrange([&c](Player& player) {
            fillPack(player, 5'000);
            fillRewardBox(player, c.entries, c.itemInBox);
            player.user()["month_login_days"] = 3;
            player.hidden["gift_day"] = player.world().day() - 1;
        });
        client.enter();
        ASSERT_TRUE(tree().has("user"));
        EXPECT_EQ(number("is_get_daily_bonus"), 0);
        EXPECT_EQ(number("month_login_days"), 4) ;
        EXPECT_EQ(size("pack"), 5'000U);
        EXPECT_EQ(size("tmppack"), c.entriesAfter) << c.entries << " of " << c.itemInBox;
        EXPECT_EQ(waiting(kBun), c.bunsAfter) << c.entries << " of " << c.itemInBox;
    }
}

TEST_F(Bounds, TheDaysGiftFindsRoomInTheBoxWhenTheBagIsFull) {
    arrange([](Player& player) {
        fillPack(player, 5'000);
        fillRewardBox(player, 0);
        // The fourth day's gift is three buns; the first of a month, should today be one, a dagger.
        player.user()["month_login_days"] = 3;
        player.hidden["gift_day"] = player.world().day() - 1;
    });
    client.enter();
    ASSERT_TRUE(tree().has("user"));
    EXPECT_EQ(number("is_get_daily_bonus"), 0);
    EXPECT_EQ(size("pack"), 5'000U);
    EXPECT_EQ(size("tmppack"), 1U);
}

// Each row is a first purchase of 330 gold. Its four gifts take entries of the box up to the reserve's end;
// past it the coins are credited at once and each item joins the entry of its kind or makes the only one.
TEST_F(Bounds, AFirstPurchaseKeepsAllItsGiftsWhateverTheBoxHolds) {
    struct Case {
        int entries;
        int itemInBox;
        std::size_t entriesAfter;
        int coinsCredited;
        int sealsWaiting;
    };
    const Case cases[] = {
        {7'996, kBun, 8'000, 0, 1},
        {7'998, kBun, 8'001, 50'000, 1},
        {7'999, kBun, 8'002, 50'000, 1},
        {8'000, kBun, 8'003, 50'000, 1},
        {8'000, kBonusSeal, 8'002, 50'000, 8'001},
    };
    for (const Case& c : cases) {
        arrange([&c](Player& player) {
            fillRewardBox(player, c.entries, c.itemInBox);
            player.user()["is_buy_gold"] = 0;
        });
        const int gold = number("gold");
        const int coin = number("coin");
        const std::string id = client.call("shop.buy_item", {"2"})["tid"].asString();
        EXPECT_EQ(client.form("/pay_melka.php", {{"order_id", id}, {"amount", "30"}})["result"], 1);
        succeed("shop.check_finished_order", {id});
        const std::string row = std::to_string(c.entries) + " of " + std::to_string(c.itemInBox);
        EXPECT_EQ(number("gold"), gold + 330) << row;
        EXPECT_EQ(size("tmppack"), c.entriesAfter) << row;
        EXPECT_EQ(number("coin"), coin + c.coinsCredited) << row;
        EXPECT_EQ(waiting(kCoin), 50'000 - c.coinsCredited) << row;
        EXPECT_EQ(waiting(kBonusGeneral), 1) << row;
        EXPECT_EQ(waiting(kBonusSeal), c.sealsWaiting) << row;
        EXPECT_EQ(waiting(kBonusTally), 3) << row;
    }
}

// The rank's prize comes unasked: a box at the bound of what the player may ask for still takes it, and past
// the reserve it is credited at once. The ranks' prizes are all gold, soul or coins; the first place's is
// 150 gold.
TEST_F(Bounds, TheArenasRankPrizeComesUnaskedWhateverTheBoxHolds) {
    struct Case {
        int entries;
        std::size_t entriesAfter;
        int goldCredited;
    };
    for (const Case& c : {Case{5'000, 5'001, 0}, Case{8'000, 8'000, 150}}) {
        arrange([&c](Player& player) {
            fillRewardBox(player, c.entries);
            player.score = 100'000;
            player.hidden["arena"]["prize_due"] = true;
        });
        const int gold = number("gold");
        Clock::advance(kSecondsPerDay);
        succeed("arena.get_pvp_info");
        EXPECT_EQ(size("tmppack"), c.entriesAfter) << c.entries;
        EXPECT_EQ(waiting(kGold), 150 - c.goldCredited) << c.entries;
        EXPECT_EQ(number("gold"), gold + c.goldCredited) << c.entries;
    }
}

// Past the reserve a kind makes one entry at most, so the box stays far under the game's 10,000 members; the
// five currencies make none.
TEST_F(Bounds, EveryKindPastTheReserveTakesOneEntryAtMost) {
    std::size_t kinds = 0;
    arrange([&kinds](Player& player) {
        fillRewardBox(player, 8'000);
        for (int round = 0; round < 3; ++round) {
            for (const Row& item : player.world().table("itembase").rows()) {
                sendUnaskedToRewardBox(player, {item.id(), 1});
                if (round == 0 && (item.id() < kCoin || item.id() > kStaminaPoint) && item.id() != kBun) ++kinds;
            }
        }
    });
    EXPECT_GT(kinds, 50U);
    EXPECT_EQ(size("tmppack"), 8'000 + kinds);
    EXPECT_LT(size("tmppack"), 9'000U);
    EXPECT_EQ(waiting(kBun), 8'003);
    EXPECT_EQ(waiting(kSword), 3);
}

class Requests : public Bounds {
protected:
    Requests() : other(server.port()) { other.enter("other"); }

    TestClient other;
};

TEST_F(Requests, FriendRequestsWaitUpToTheirBoundOnEachSide) {
    struct Case {
        const char* what;
        Relation mine;
        Relation theirs;
        int waiting;
        int refusedWith;
    };
    const Case cases[] = {
        {"sent one under the bound", Relation::Asked, Relation::None, 99, 0},
        {"sent at the bound", Relation::Asked, Relation::None, 100, kOwnRequestsAreFull.code},
        {"they received one under the bound", Relation::None, Relation::AskedBy, 99, 0},
        {"they received at the bound", Relation::None, Relation::AskedBy, 100, kTheirRequestsAreFull.code},
    };
    for (const Case& c : cases) {
        arrange([&c](Player& player) {
            player.hidden["friends"] = JsonObject();
            fillRequests(player, c.mine, c.waiting);
        });
        server.actAs(other.uid, [&c](Call& call) {
            call.player.hidden["friends"] = JsonObject();
            fillRequests(call.player, c.theirs, c.waiting);
        });
        if (c.refusedWith == 0) {
            succeed("friend.send", {std::to_string(other.uid)});
        } else {
            EXPECT_EQ(refusal("friend.send", {std::to_string(other.uid)}), c.refusedWith) << c.what;
        }
    }
}

// A rival's request comes in the first call of a day; one that could not be sent must not refuse that call.
TEST_F(Requests, RivalsWithTheirBoundOfRequestsLeaveNewDaysAlone) {
    arrange([](Player& player) {
        player.hidden["friends"] = JsonObject();
        for (const int uid : rivalUids(player.world())) {
            fillRequests(player.world().player(uid), Relation::Asked, 100);
        }
    });
    for (int day = 0; day < 3; ++day) {
        Clock::advance(kSecondsPerDay);
        succeed("shop.get_item_shop");
    }
    arrange([](Player& player) { EXPECT_TRUE(relatedTo(player, Relation::AskedBy).empty()); });
}

}  // namespace
}  // namespace tarvo::server
