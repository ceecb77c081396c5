// Arena, bosses and tower are open to a beginner, so a beginner's team must be able to win in them.
#include "server/battle/Bosses.h"
#include "server/rules/Generals.h"
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

// Three common generals, as they are by the first chapter's third stage.
class FirstFights : public ServerTest {
protected:
    static constexpr int kLevel = 3;

    FirstFights() : ServerTest("") {
        arrange([this](Player& player) {
            int position = 0;
            for (const int sid : {110, 504, 209}) {
                team[std::to_string(++position)] = addGeneral(player, sid, kLevel, 0);
            }
        });
    }

    bool wins(const std::string& method, const JsonValue& foe) {
        return succeed(method, {team, foe})["result"]["status"] == 1;
    }

    JsonValue team = emptyFormation();
};

TEST_F(FirstFights, TheArenasFirstOpponentIsBeaten) {
    EXPECT_TRUE(wins("arena.pvp_battle", succeed("arena.get_pvp_enemy")["user"]["uid"].toCompact()));
}

TEST_F(FirstFights, TheFirstBossFallsBeforeTheChallengePointsRunOut) {
    arrange([](Player& player) { raiseBoss(player, 1, kLevel); });
    while (!wins("arena.boss_battle", std::to_string(client.uid))) {
        ASSERT_GE(user()["cp"].asInt(), kBossBattleCost);
    }
}

TEST_F(FirstFights, TheTowersFirstFloorsAreCleared) {
    for (int floor = 1; floor <= 5; ++floor) {
        succeed("infstage.move");
        ASSERT_TRUE(wins("infstage.battle", JsonObject())) << floor;
    }
}

}  // namespace
}  // namespace tarvo::server
