// Plays the stage table by the real rules, to keep it on a curve that can be climbed.
#include "server/battle/Road.h"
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

// Walks the whole stage; false at the first defeat.
bool clears(Player& player, const Row& stage, const JsonValue& formation) {
    player.tree["stage"][stage.text("id")]["step"] = 0;
    for (int step = 1; step <= stage.number("block"); ++step) {
        grant(player, {kStaminaPoint, stage.number("persp")});
        if (walkStep(player, stage, step).get("event") != static_cast<int>(StepEvent::Enemy)) continue;
        if (fightStep(player, stage, step, formation).get("result")["status"] != 1) return false;
    }
    return true;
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
