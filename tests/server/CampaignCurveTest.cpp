// Plays the stage table by the real rules, to keep it on a curve that can be climbed.
#include <algorithm>
#include <set>

#include "server/battle/Armies.h"
#include "server/battle/Road.h"
#include "server/core/World.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

JsonValue enlist(Player& player, const std::vector<int>& sids, int level = 1, int evorank = 0) {
    JsonValue formation = emptyFormation();
    int position = 0;
    for (const int sid : sids)
        formation[std::to_string(++position)] = addGeneral(player, sid, level, evorank);
    return formation;
}

using Record = std::function<void(int step, const JsonValue& battle)>;

// Walks the whole stage; false at the first defeat.
bool clears(Player& player, const Row& stage, const JsonValue& formation, const Record& record = {}) {
    player.tree["stage"][stage.text("id")]["step"] = 0;
    for (int step = 1; step <= stage.number("block"); ++step) {
        grant(player, {kStaminaPoint, stage.number("persp")});
        if (walkStep(player, stage, step).get("event") != static_cast<int>(StepEvent::Enemy)) continue;
        const JsonValue battle = fightStep(player, stage, step, formation);
        if (record) record(step, battle);
        if (battle.get("result")["status"] != 1) return false;
    }
    return true;
}

// Everyone standing acts once in a round, so a round is over when someone who has acted acts again.
int roundsOf(const JsonValue& battle) {
    int rounds = 0;
    std::set<int> acted;
    for (const JsonValue& turn : battle.get("run").asArray()) {
        const int actor = turn.get("u")[0][0].asInt();
        if (rounds == 0 || acted.contains(actor)) {
            ++rounds;
            acted.clear();
        }
        acted.insert(actor);
    }
    return rounds;
}

// Health times the stronger of attack and wisdom, each summed over the army: on the road as many come on
// average as the stage draws, on the last step every one of them.
double mightOf(World& world, const Row& stage, const std::vector<int>& sids, double count) {
    double health = 0;
    double force = 0;
    for (const int sid : sids) {
        const JsonValue enemy = makeEnemy(world, sid, stage.number("stagelevel"), stage.number("strength"),
                                          stage.number("health"));
        health += enemy["hp"].asInt();
        force += std::max(enemy["atk"].asInt(), enemy["int"].asInt());
    }
    const double share = count / static_cast<double>(sids.size());
    return health * share * force * share;
}

double roadMight(World& world, const Row& stage) {
    return mightOf(world, stage, stage.numbers("troops"),
                   (stage.number("armymin") + stage.number("armysize")) / 2.0);
}

double lastMight(World& world, const Row& stage) {
    std::vector<int> sids = stage.numbers("guards");
    std::erase(sids, 0);
    sids.push_back(stage.number("lastbossid"));
    return mightOf(world, stage, sids, static_cast<double>(sids.size()));
}

void evolveThoseAtTheirLimit(Player& player, const JsonValue& formation) {
    for (const std::string& uid : membersOf(formation)) {
        JsonValue& general = player.general(uid);
        if (general["level"] != general["max_level"] || general["evorank"] == general["max_evorank"])
            continue;
        increase(general["evorank"], 1);
        updateValues(player, uid);
    }
}

class CampaignCurve : public ServerTest {
protected:
    CampaignCurve() : ServerTest("") {}

    void play(const std::function<void(Player&, const Table& stages)>& game) {
        server.actAs(client.uid, [&game](Call& call) { game(call.player, call.world.table("stagelist")); });
    }
};

// The tutorial leaves a new player with his kingdom's general, strengthened once, and one more at level 2:
// the soldier that he started with, or the general that his first draw brought, never below three stars.
TEST_F(CampaignCurve, ANewPlayersTeamWinsEachFightOfTheFirstChapterInTwoToFourRounds) {
    static constexpr int kWalks = 20;
    static constexpr int kSecondLevel = 2;
    static constexpr int kFirstDraw = 207;
    static constexpr std::pair<int, int> kLeaderLevelInArea[] = {{1, 3}, {2, 5}, {3, 5}};
    play([](Player& player, const Table& stages) {
        const int starter = player.generals().begin()->second["sid"].asInt();
        for (const auto& [area, leaderLevel] : kLeaderLevelInArea) {
            const int leader = player.world().table("areabase").at(area).number("startwj");
            for (const int second : {starter, kFirstDraw}) {
                for (int walk = 0; walk < kWalks; ++walk) {
                    JsonValue formation = emptyFormation();
                    formation["1"] = addGeneral(player, second, kSecondLevel);
                    formation["2"] = addGeneral(player, leader, leaderLevel);
                    for (const Row& stage : stages.rows()) {
                        if (stage.number("stagetype") != 1 || stage.number("chapter") != 1) continue;
                        const bool cleared =
                            clears(player, stage, formation, [&](int step, const JsonValue& battle) {
                                const int rounds = roundsOf(battle);
                                EXPECT_TRUE(rounds >= 2 && rounds <= 4)
                                    << leader << " and " << second << " on " << stage.id() << " step " << step
                                    << ": " << rounds << " rounds";
                            });
                        ASSERT_TRUE(cleared) << leader << " and " << second << " on " << stage.id();
                    }
                }
            }
        }
    });
}

TEST_F(CampaignCurve, EveryStageEndsWithANamedGeneral) {
    play([](Player& player, const Table& stages) {
        for (const Row& stage : stages.rows()) {
            if (stage.number("stagetype") == 0) continue;
            const Row last = player.world().table("wjbase").at(stage.number("lastbossid"));
            EXPECT_FALSE(last.number("area") == 0 && last.number("rare") == 1)
                << stage.id() << " ends with a soldier";
        }
    });
}

TEST_F(CampaignCurve, EachStoryStageIsMightierThanTheOneBefore) {
    play([](Player& player, const Table& stages) {
        const Row* before = nullptr;
        for (const Row& stage : stages.rows()) {
            if (stage.number("stagetype") != 1) continue;
            if (before) {
                EXPECT_GE(roadMight(player.world(), stage), roadMight(player.world(), *before)) << stage.id();
                EXPECT_GE(lastMight(player.world(), stage), lastMight(player.world(), *before)) << stage.id();
            }
            before = &stage;
        }
    });
}

TEST_F(CampaignCurve, AnyGeneralThatANewPlayerStartsWithWinsTheFirstStageAlone) {
    play([](Player& player, const Table& stages) {
        std::vector<int> sids{player.generals().begin()->second["sid"].asInt()};
        for (const Row& area : player.world().table("areabase").rows())
            sids.push_back(area.number("startwj"));
        for (const int sid : sids) {
            for (int run = 0; run < 50; ++run) {
                ASSERT_TRUE(clears(player, stages.rows().front(), enlist(player, {sid}))) << sid;
            }
        }
    });
}

TEST_F(CampaignCurve, ThreeGeneralsAreEnoughForTheFirstChapter) {
    play([](Player& player, const Table& stages) {
        int defeats = 0;
        for (int run = 0; run < 10; ++run) {
            const JsonValue formation = enlist(player, {110, 504, 106});
            for (const Row& stage : stages.rows()) {
                if (stage.number("chapter") == 1) defeats += !clears(player, stage, formation);
            }
        }
        EXPECT_LE(defeats, 2);
    });
}

// They are never merged or equipped. After a defeat they walk the stage before once more.
TEST_F(CampaignCurve, FiveCommonGeneralsGetThroughTheStoryWithSomeSetbacks) {
    static constexpr int kMostDefeatsOnAStage = 8;
    play([](Player& player, const Table& stages) {
        const JsonValue formation = enlist(player, {110, 107, 211, 106, 108});
        int setbacks = 0;
        for (const Row& stage : stages.rows()) {
            if (stage.number("stagetype") != 1) continue;
            ASSERT_TRUE(player.tree.get("stage").has(stage.text("id"))) << "nothing unlocks " << stage.id();
            int defeats = 0;
            while (!clears(player, stage, formation)) {
                ASSERT_GT(stage.number("chapter"), 1);
                ASSERT_LE(++defeats, kMostDefeatsOnAStage) << stage.id();
                clears(player, stages.at(stage.id() - 1), formation);
                evolveThoseAtTheirLimit(player, formation);
            }
            setbacks += defeats;
        }
        EXPECT_GT(setbacks, 0) << "the story asks for no training at all";
    });
}

TEST_F(CampaignCurve, EveryTrialYieldsToRareGeneralsOfItsLevel) {
    play([](Player& player, const Table& stages) {
        for (const Row& stage : stages.rows()) {
            if (stage.number("stagetype") != 2) continue;
            const int level = stage.number("stagelevel");
            int wins = 0;
            for (int run = 0; run < 20; ++run) {
                wins += clears(player, stage, enlist(player, {204, 103, 205, 305, 304}, level, level / 15));
            }
            EXPECT_GE(wins, 4) << stage.id();
        }
    });
}

}  // namespace
}  // namespace tarvo::server
