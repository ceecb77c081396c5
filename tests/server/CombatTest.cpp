#include "server/battle/Combat.h"

#include <gmock/gmock.h>

#include "base/Random.h"

namespace tarvo::server {
namespace {

using testing::ElementsAre;

Fighter fighter(int position, int attack = 100, int hp = 1000, Troop troop = Troop::Other) {
    return {position, troop, attack, 50, 100, hp, hp, {}};
}

Fighter withSkill(Fighter user, Reach reach) {
    user.skills.push_back({.skillId = 7, .reach = reach, .chance = 100});
    return user;
}

Combat resolve(const Side& attackers, const Side& defenders, int seed = 1) {
    Random dice(seed);
    return resolveCombat(attackers, defenders, dice);
}

int actorOf(const JsonValue& turn) {
    return turn["u"][0][0].asInt();
}

const JsonArray& hitsOf(const JsonValue& turn) {
    return turn["c"][2][0].asArray();
}

std::vector<int> targetsOf(const JsonValue& turn) {
    std::vector<int> targets;
    for (const JsonValue& hit : hitsOf(turn)) targets.push_back(hit[0].asInt());
    return targets;
}

TEST(Combat, TheSidesTakeTurnsInTheOrderOfTheirPositions) {
    const Combat combat = resolve({fighter(1), fighter(3), fighter(5)}, {fighter(2), fighter(4)});
    std::vector<int> actors;
    for (int turn = 0; turn < 6; ++turn) actors.push_back(actorOf(combat.run[turn]));
    EXPECT_THAT(actors, ElementsAre(0, 3, 1, 4, 2, 0));
}

TEST(Combat, AMoveStrikesWhomItReaches) {
    const Side foes{fighter(1), fighter(3), fighter(4), fighter(6)};
    const std::pair<Reach, std::vector<int>> cases[] = {
        {Reach::OneFoe, {2}}, {Reach::RowOfFoes, {1, 2}}, {Reach::AllFoes, {1, 2, 3, 4}}};
    for (const auto& [reach, targets] : cases) {
        EXPECT_EQ(targetsOf(resolve({withSkill(fighter(6), reach)}, foes).run[0]), targets);
    }
}

TEST(Combat, TroopAdvantageGoesRoundInACircle) {
    const auto damage = [](Troop striker, Troop struck) {
        return -hitsOf(
                    resolve({fighter(1, 100, 1000, striker)}, {fighter(1, 100, 1000, struck)}).run[0])[0][2]
                    .asInt();
    };
    const int even = damage(Troop::Other, Troop::Other);
    for (const auto& [strong, weak] : {std::pair(Troop::Cavalry, Troop::Foot),
                                       {Troop::Foot, Troop::Archer},
                                       {Troop::Archer, Troop::Cavalry}}) {
        EXPECT_GT(damage(strong, weak), even);
        EXPECT_EQ(damage(weak, strong), even);
    }
}

TEST(Combat, AHealerTendsTheWeakestAndFightsWhileNobodyIsHurt) {
    const Fighter healer = withSkill(fighter(1), Reach::WeakestAlly);
    Fighter wounded = fighter(2);
    EXPECT_EQ(resolve({healer, wounded}, {fighter(1)}).run[0].get("c")[1][0], -1);

    wounded.hp = 300;
    const JsonValue turn = resolve({healer, wounded}, {fighter(1)}).run[0];
    EXPECT_THAT(targetsOf(turn), ElementsAre(1));
    EXPECT_GT(hitsOf(turn)[0][5].asInt(), 300);
}

TEST(Combat, AttackersWhoCannotFinishLoseAtTheRoundLimit) {
    const Combat combat = resolve({fighter(1, 1)}, {fighter(1, 1)});
    EXPECT_FALSE(combat.won);
    EXPECT_EQ(combat.run.size(), 2 * kRoundLimit);
}

TEST(Combat, TheRecordAddsUpAndTheFallenTakeNoPart) {
    const Side side{withSkill(fighter(1, 300), Reach::RowOfFoes), fighter(2, 300),
                    withSkill(fighter(5, 300), Reach::AllAllies)};
    for (int seed = 0; seed < 50; ++seed) {
        const Combat combat = resolve(side, side, seed);
        EXPECT_EQ(combat.run, resolve(side, side, seed).run);

        std::vector<int> hp(2 * side.size(), 1000);
        for (const JsonValue& turn : combat.run) {
            ASSERT_GT(hp.at(actorOf(turn)), 0);
            for (const JsonValue& hit : hitsOf(turn)) {
                int& left = hp.at(hit[0].asInt());
                ASSERT_GT(left, 0);
                left = std::max(left + hit[2].asInt(), 0);
                ASSERT_LE(left, 1000);
                ASSERT_EQ(hit[5], left);
                ASSERT_EQ(hit[4], left == 0 ? 1 : 0);
            }
        }
        EXPECT_EQ(combat.won, hp[3] + hp[4] + hp[5] == 0);
    }
}

}  // namespace
}  // namespace tarvo::server
