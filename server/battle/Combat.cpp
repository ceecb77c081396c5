/*
 * Plays a fight out turn by turn and records each turn for the replay. Both sides live in one
 * list, into which the target lists point, so it must not grow once the fight has begun. A turn
 * goes from chooseMove() through targetsOf() and healthChange() to hit(), the one place where
 * health changes. All chance comes from the dice passed in, so adding or moving a draw changes how
 * a fight goes for the same dice.
 */
#include "server/battle/Combat.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>

#include "base/Random.h"

namespace tarvo::server {
namespace {

constexpr int kRowLength = 3;
constexpr double kBlowWeight = 1.5;
constexpr double kTroopAdvantage = 1.3;
constexpr int kLuckPercent = 10;
// Healers fight on until an ally has less than this share of its health.
constexpr double kWorthHealing = 0.7;

using Fighters = std::span<Fighter>;
using Targets = std::vector<Fighter*>;

int rowOf(const Fighter& fighter) {
    // Position 5 gives (5 - 1) / 3 = 1, the back row, and in laneOf() 4 % 3 = 1, the middle.
    return (fighter.position - 1) / kRowLength;
}

int laneOf(const Fighter& fighter) {
    return (fighter.position - 1) % kRowLength;
}

double healthShare(const Fighter* fighter) {
    return static_cast<double>(fighter->hp) / fighter->maxHp;
}

Targets standing(Fighters side) {
    Targets alive;
    for (Fighter& fighter : side) {
        if (fighter.hp > 0) alive.push_back(&fighter);
    }
    return alive;
}

bool heals(const Move& move) {
    return move.reach == Reach::WeakestAlly || move.reach == Reach::AllAllies;
}

bool hasAdvantage(Troop striker, Troop struck) {
    return (striker == Troop::Cavalry && struck == Troop::Foot) ||
           (striker == Troop::Foot && struck == Troop::Archer) ||
           (striker == Troop::Archer && struck == Troop::Cavalry);
}

// The front row shields the back row; within a row the nearest is struck.
Fighter* nearestFoe(const Fighter& actor, const Targets& foes) {
    // Compares rows first and the distance between lanes second; of equals the earlier in the list
    // is struck. An actor at 2 facing foes at 1 and 3 strikes 1. The list must not be empty, which
    // playTurn() sees to.
    return *std::ranges::min_element(foes, {}, [&actor](const Fighter* foe) {
        return std::tuple(rowOf(*foe), std::abs(laneOf(*foe) - laneOf(actor)));
    });
}

Fighter* weakest(const Targets& allies) {
    return *std::ranges::min_element(allies, {}, healthShare);
}

Targets targetsOf(const Move& move, const Fighter& actor, const Targets& allies, Targets foes) {
    if (move.reach == Reach::AllAllies) return allies;
    if (move.reach == Reach::WeakestAlly) return {weakest(allies)};
    if (move.reach == Reach::AllFoes) return foes;
    Fighter* nearest = nearestFoe(actor, foes);
    if (move.reach == Reach::OneFoe) return {nearest};
    // The row is that of the nearest foe, so once the front has fallen this strikes the whole back
    // row. The list is a copy of the caller's and may be cut down.
    std::erase_if(foes, [nearest](const Fighter* foe) { return rowOf(*foe) != rowOf(*nearest); });
    return foes;
}

Move chooseMove(const Fighter& actor, const Targets& allies, Random& dice) {
    const bool needsHealing = healthShare(weakest(allies)) < kWorthHealing;
    for (const Move& skill : actor.skills) {
        // The first skill whose roll succeeds is used, so a later one gets its chance only when
        // those before it fail: two skills of 30 percent come up in 30 and 0.7 * 30 = 21 percent
        // of turns. A heal that nobody needs is passed over without a roll.
        if ((needsHealing || !heals(skill)) && dice.between(1, 100) <= skill.chance) return skill;
    }
    return {};
}

// Negative for damage. It may be more than the target has left, so that a last blow shows its full weight.
int healthChange(const Move& move, const Fighter& actor, const Fighter& target, Random& dice) {
    // At least 1, so that a fighter without attack still does something and the division below has
    // no zero under it when the guard is 0.
    const double value = std::max(move.byWisdom ? actor.wisdom : actor.attack, 1);
    const double luck = 1 + dice.between(-kLuckPercent, kLuckPercent) / 100.0;
    const double force = value * move.power / 100 * luck;
    if (heals(move)) return std::min(static_cast<int>(force), target.maxHp - target.hp);

    const double guard = move.byWisdom ? (target.defence + target.wisdom) / 2.0 : target.defence;
    const double advantage = hasAdvantage(actor.troop, target.troop) ? kTroopAdvantage : 1;
    // An attack of 200 at 100 percent power and even luck against a defence of 100 does 200 * 1.5
    // * 200 / 300 = 200, or 260 with the troop advantage. Every blow takes at least 1.
    return -std::max(static_cast<int>(force * kBlowWeight * advantage * value / (value + guard)), 1);
}

// Holds both sides in one list, since the record names a fighter by its index in just that list.
class Field {
public:
    Field(Side attackers, const Side& defenders, Random& dice)
        : m_fighters(std::move(attackers)), m_attackerCount(m_fighters.size()), m_dice(dice) {
        // The count of attackers was taken before this, and marks where the defenders begin.
        m_fighters.insert(m_fighters.end(), defenders.begin(), defenders.end());
    }

    Combat fight() {
        // There is no early end: once a side has fallen, the turns that remain return at once and
        // record nothing.
        for (int round = 0; round < kRoundLimit; ++round) playRound();
        return {standing(defenders()).empty(), std::move(m_run),
                Side(defenders().begin(), defenders().end())};
    }

private:
    Fighters attackers() { return Fighters(m_fighters).first(m_attackerCount); }
    Fighters defenders() { return Fighters(m_fighters).subspan(m_attackerCount); }
    int indexOf(const Fighter& fighter) const { return static_cast<int>(&fighter - m_fighters.data()); }

    // The sides take turns, each in the order of its positions.
    void playRound() {
        // The order of turns is fixed as the round begins, while allies and foes are gathered
        // afresh for each turn. A fighter who falls before its turn is still in the order, and
        // playTurn() passes over it.
        const Targets first = standing(attackers());
        const Targets second = standing(defenders());
        for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
            if (i < first.size()) playTurn(*first[i], standing(attackers()), standing(defenders()));
            if (i < second.size()) playTurn(*second[i], standing(defenders()), standing(attackers()));
        }
    }

    void playTurn(const Fighter& actor, const Targets& allies, const Targets& foes) {
        if (actor.hp == 0 || foes.empty()) return;
        const Move move = chooseMove(actor, allies, m_dice);
        JsonArray hits;
        for (Fighter* target : targetsOf(move, actor, allies, foes)) {
            hits.push_back(hit(*target, healthChange(move, actor, *target, m_dice)));
        }
        m_run.push_back(JsonObject{
            {"u", JsonArray{listOf(indexOf(actor)), listOf(move.skillId)}},
            {"c", JsonArray{listOf(0), listOf(move.skillId), listOf(hits)}},
        });
    }

    JsonValue hit(Fighter& target, int change) {
        // Health stops at 0 but the change is recorded whole: a blow of 50 on a fighter with 30
        // left shows -50 and 0.
        target.hp = std::max(target.hp + change, 0);
        return JsonArray{indexOf(target), 1, change, 0, target.hp == 0 ? 1 : 0, target.hp, target.maxHp};
    }

    static JsonValue listOf(const JsonValue& element) { return JsonArray(1, element); }

    Side m_fighters;
    std::size_t m_attackerCount;
    Random& m_dice;
    JsonArray m_run;
};

}  // namespace

Combat resolveCombat(Side attackers, Side defenders, Random& dice) {
    return Field(std::move(attackers), defenders, dice).fight();
}

}  // namespace tarvo::server
