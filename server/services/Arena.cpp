// The arena: opponents of like rank, the fights, the ranking and its rewards.
#include <algorithm>

#include "server/battle/Armies.h"
#include "server/core/Call.h"
#include "server/rules/Energy.h"
#include "server/rules/Events.h"
#include "server/rules/Friends.h"
#include "server/rules/Goods.h"
#include "server/rules/Players.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kNoOpponent{31001};
constexpr ErrorCode kNotYourOpponent{31002};

constexpr int kFightCost = 1;  // challenge points
constexpr int kPlacesInReach = 4;
constexpr int kListedPlaces = 100;
constexpr std::size_t kRememberedFights = 5;
constexpr int kCoinPerPoint = 20;
constexpr int kBroadcastChampion = 1;
constexpr int kUnranked = -1;

// A win is worth more the further the loser was ahead.
constexpr int kEvenStake = 16;
constexpr int kLeastStake = 6;
constexpr int kMostStake = 40;
constexpr int kLeadPerPoint = 10;
constexpr int kDefeatPenalty = 5;

// The "status" of a remembered fight tells how the other side fared.
constexpr int kOtherLost = -1;
constexpr int kOtherWon = 1;

// "wins", "losses", "history", "claimed" score rewards, the dealt "opponent", and "prize_due".
JsonValue& notesOf(Player& player) {
    return player.hidden["arena"];
}

// Team "1" defends, whichever formation its owner attacks with.
const JsonValue& defendersOf(const Player& player) {
    return player.user()["embattle"]["1"];
}

// The directory gives 0 for a player without a rank; the rest of this code and the client get -1.
int rankOf(const Player& player) {
    const int rank = player.world().directory().rankOf(player.uid());
    return rank == 0 ? kUnranked : rank;
}

Goods prizeOf(const Row& row) {
    return {row.number("item_id"), row.number("count")};
}

JsonValue numbersOf(const Row& row, std::initializer_list<const char*> columns) {
    JsonValue numbers;
    for (const char* column : columns) numbers[column] = row.number(column);
    return numbers;
}

JsonValue scoreBonuses(Player& player) {
    JsonValue bonuses = JsonObject();
    for (const Row& row : player.world().table("pvpbonus").rows()) {
        JsonValue bonus = numbersOf(row, {"id", "item_id", "count", "score"});
        // 0 while unclaimed, 1 once exchangeScoreBonus has marked it.
        bonus["status"] = notesOf(player).get("claimed")[row.text("id")].asInt();
        bonuses[row.text("id")] = std::move(bonus);
    }
    return bonuses;
}

JsonValue pvpInfo(Call& call) {
    // A constant copy, so that looking up missing notes adds nothing to the player.
    const JsonValue notes = notesOf(call.player);
    const int wins = notes["wins"].asInt();
    const int losses = notes["losses"].asInt();
    return JsonObject{
        {"score", call.player.score},
        {"rank", rankOf(call.player)},
        {"wins", wins},
        {"losses", losses},
        {"draws", 0},  // a fight that runs out of rounds goes to the defender
        {"wins_percent", std::to_string(100 * wins / std::max(wins + losses, 1))},
        {"score_bonus", scoreBonuses(call.player)},
        {"bonus_time", secondsToMidnight(call.world.now())},
        {"pvp_history", notes["history"].asArray()},
    };
}

JsonValue exchangeScoreBonus(Call& call) {
    const Row bonus = call.world.table("pvpbonus").at(call.number(0));
    JsonValue& claimed = notesOf(call.player)["claimed"][bonus.text("id")];
    // The lookup above may leave a null entry behind, and null still means unclaimed, so a call
    // refused for a low score can be repeated later.
    require(claimed.isNull(), kAlreadyClaimed);
    // The score is a threshold, not a price: it is not reduced by the claim.
    require(call.player.score >= bonus.number("score"), kNotYetEarned);
    claimed = 1;
    grant(call.player, prizeOf(bonus));
    return scoreBonuses(call.player);
}

JsonValue rankList(Call& call) {
    JsonArray list;
    for (const int uid : call.world.directory().ranking(1, kListedPlaces)) {
        JsonValue entry = summaryOf(call.world.readPlayer(uid));
        const Relation relation = uid == call.player.uid() ? Relation::Friend : relationOf(call.player, uid);
        // The rank is the place in the list, so each uid must yield an entry; skipping one would
        // shift all those after it.
        entry["rank"] = static_cast<int>(list.size()) + 1;
        entry["embattle_icon_sid"] = entry.get("sid").asInt();
        entry["friend_status"] = static_cast<int>(relation);
        list.push_back(std::move(entry));
    }
    JsonArray prizes;
    for (const Row& row : call.world.table("pvprank").rows()) {
        prizes.push_back(numbersOf(row, {"item_id", "count", "rank_start", "rank_end"}));
    }
    return JsonObject{{"list", std::move(list)}, {"top_3", std::move(prizes)}};
}

int drawOpponent(const Player& player) {
    World& world = player.world();
    const int rank = rankOf(player);
    // An unranked player is treated as standing just behind the last ranked one.
    const int place = rank == kUnranked ? world.directory().rankedCount() + 1 : rank;
    const int first = std::max(place - kPlacesInReach, 1);
    // The second argument is a count. Rank 10 looks at places 6 to 14; rank 2 starts at 1 and
    // takes 6 places, 1 to 6.
    std::vector<int> uids = world.directory().ranking(first, place + kPlacesInReach - first + 1);
    // Drops the player and those whose defending team is empty, as there would be nobody to fight.
    std::erase_if(uids, [&](int uid) {
        return uid == player.uid() || membersOf(defendersOf(world.player(uid))).empty();
    });
    require(!uids.empty(), kNoOpponent);
    return world.dice().pick(uids);
}

// An opponent stays until fought, so leaving the arena does not deal an easier one.
JsonValue pvpEnemy(Call& call) {
    if (!notesOf(call.player).has("opponent")) {
        // Drawn before the entry is written, so a refusal leaves no "opponent" that later calls
        // would take for a dealt one.
        const int uid = drawOpponent(call.player);
        notesOf(call.player)["opponent"] = uid;
    }
    const Player& opponent = call.world.player(notesOf(call.player).get("opponent").asInt());
    Army army = armyOf(opponent, defendersOf(opponent));
    const std::string& portrait = opponent.text("embattle_icon");
    // The portrait may be a general outside the defending team, whom the army alone would not
    // include.
    if (opponent.tree["samurai"].has(portrait)) army.generals[portrait] = opponent.tree["samurai"][portrait];

    JsonValue user = summaryOf(opponent);
    user["embattle"]["1"] = army.formation;
    user["embattle_icon"] = portrait;
    return JsonObject{{"user", user}, {"samurai", army.generals}, {"score", opponent.score}};
}

// Called once for each side with the result turned round. The newest fight comes first, and
// dropping one is enough because one is added at a time.
void remember(Player& player, const Player& other, bool won) {
    increase(notesOf(player)[won ? "wins" : "losses"], 1);
    JsonArray& history = notesOf(player)["history"].makeArray();
    history.insert(history.begin(), JsonValue(JsonObject{{"ctime", player.world().now()},
                                                         {"name", other.name()},
                                                         {"status", won ? kOtherLost : kOtherWon}}));
    if (history.size() > kRememberedFights) history.pop_back();
}

// Nobody drops out of the ranking.
void penalise(Player& loser) {
    // A score of 4 falls to 1, not below, while a score of 0 is left as it is.
    if (loser.score > 0) loser.score = std::max(loser.score - kDefeatPenalty, 1);
}

void rewardWin(Player& winner, const Player& loser, Battle& battle) {
    const bool wasChampion = rankOf(winner) == 1;
    // A loser at 300 against a winner at 200 gives 16 + 10 = 26 points and 520 coins. A loser 200
    // points behind would give -4, which is raised to 6; a lead of 240 or more gives the full 40.
    const int stake =
        std::clamp(kEvenStake + (loser.score - winner.score) / kLeadPerPoint, kLeastStake, kMostStake);
    winner.score += stake;
    winner.count(event::kArenaWin);
    awardDrop(winner, battle, {kCoin, stake * kCoinPerPoint});
    if (!wasChampion && rankOf(winner) == 1) winner.world().broadcast(kBroadcastChampion, winner.name());
}

JsonValue pvpBattle(Call& call) {
    Player& player = call.player;
    const JsonValue formation = checkedFormation(player, call.object(0));
    // Only the opponent dealt by pvpEnemy can be fought; without one the lookup is null and
    // matches no uid.
    require(notesOf(player).get("opponent") == call.number(1), kNotYourOpponent);
    Player& opponent = call.world.player(call.number(1));
    // Spent after the checks on the team and the opponent, so a call they refuse costs no
    // challenge points.
    spendEnergy(player, kChallengePoints, kFightCost);

    Battle battle = fight(call.world, armyOf(player, formation), armyOf(opponent, defendersOf(opponent)));
    // Erased whether won or lost: the next pvpEnemy draws anew, and the same call sent twice is
    // refused.
    notesOf(player).erase("opponent");
    notesOf(player)["prize_due"] = true;
    player.count(event::kArenaFight);
    remember(player, opponent, battle.won);
    remember(opponent, player, !battle.won);
    // Comes before rewardWin, so the stake is reckoned from the loser's lowered score.
    penalise(battle.won ? opponent : player);
    if (battle.won) rewardWin(player, opponent, battle);
    return battle.record;
}

// A day with a fight earns the prize of the rank that the player comes back to.
void sendRankPrize(Player& player) {
    // Reads through get, so players who have not fought get no arena notes from this.
    if (!player.hidden.get("arena").has("prize_due")) return;
    // Several fights in a day set the same mark, so they earn one prize between them.
    notesOf(player).erase("prize_due");
    const int rank = rankOf(player);
    for (const Row& row : player.world().table("pvprank").rows()) {
        if (rank >= row.number("rank_start") && rank <= row.number("rank_end")) {
            sendUnaskedToRewardBox(player, prizeOf(row));
        }
    }
}

}  // namespace

void registerArena(Registry& registry) {
    registry.calls["arena.get_pvp_info"] = pvpInfo;
    registry.calls["arena.exchange_pvp_score_bonus"] = exchangeScoreBonus;
    registry.calls["arena.get_pvp_rank_list"] = rankList;
    registry.calls["arena.get_pvp_enemy"] = pvpEnemy;
    registry.calls["arena.pvp_battle"] = pvpBattle;
    // catchUp runs this at the player's first call of a new day, so the prize waits until the
    // player returns.
    registry.onNewDay.push_back(sendRankPrize);
}

}  // namespace tarvo::server
