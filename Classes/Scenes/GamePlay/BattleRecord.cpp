// A round is {"u": [[attacker], [skill flag]], "c": [unused, [skill id, ...], [[target entry, ...], ...]]}.
// It names units by their index in the army queue.
#include "Classes/Scenes/GamePlay/BattleRecord.h"

#include <algorithm>
#include <optional>

#include "base/JsonValue.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

using ArmyQueue = std::vector<ArmyPlace>;

namespace Entry {
// Column order of a target entry. [2, 1, -30, 0, 0, 70, 100] means queue index 2, hit flag 1, a
// change of -30, no death, and 70 of 100 points left. Size is 7, so the unused column still counts
// towards a full entry.
enum : std::size_t { Target, HitFlag, HpChange, Unused, Dies, Hp, MaxHp, Size };
}

// The player's occupied positions in key order, then the opponent's.
ArmyQueue samuriQueue(const JsonValue& record) {
    ArmyQueue queue;
    for (const ACTOR_TYPE side : {ACTOR_PLAYER, ACTOR_ENEMY}) {
        const JsonValue& formation = record[side == ACTOR_PLAYER ? "player" : "opp"]["embattle"];
        for (const auto& [position, uid] : formation.asObject()) {
            // An empty position takes no index. With player {"1": "7", "2": "0", "3": "9"} and
            // opponent {"2": "5"}, index 1 is the player's position 3 and index 2 the opponent's
            // position 2.
            if (uid.asString() == "0") continue;
            Log::debug("索引: {} , 位置: {} ,归属:{}", queue.size(), position, static_cast<int>(side));
            queue.push_back({side, leadingInt(position)});
        }
    }
    return queue;
}

std::optional<ArmyPlace> placeOf(const ArmyQueue& queue, const JsonValue& index) {
    // The type is tested before the value. An index equal to the queue's size is already out of
    // range.
    if (!index.isInt() || index.asInt() < 0 || index.asInt() >= std::ssize(queue)) return std::nullopt;
    return queue[index.asInt()];
}

void skip(std::string_view what, const JsonValue& value) {
    Log::warning("The replay skips a malformed {}: {}", what, value.toCompact());
}

std::vector<AffectedRecord> readHits(const ArmyQueue& queue, const JsonArray& entries) {
    std::vector<AffectedRecord> hits;
    for (const JsonValue& entry : entries) {
        const auto target = placeOf(queue, entry[Entry::Target]);
        // A bad entry is dropped alone; the round's other targets still play.
        if (!target || entry.size() < Entry::Size) {
            skip("target", entry);
            continue;
        }
        hits.push_back({.target = *target,
                        .hitFlag = entry[Entry::HitFlag].asInt(),
                        .hpChange = entry[Entry::HpChange].asInt(),
                        .dies = entry[Entry::Dies].asInt() != 0,
                        .hp = entry[Entry::Hp].asInt(),
                        .maxHp = entry[Entry::MaxHp].asInt()});
    }
    return hits;
}

void readRound(const ArmyQueue& queue, const JsonValue& round, std::vector<BattleAction>& actions) {
    const auto attacker = placeOf(queue, round["u"].get(0).get(0));
    const JsonValue& skills = round["c"][1];
    const JsonValue& targetLists = round["c"][2];
    // The skill flag only has to be present; its value is not read.
    if (!attacker || round["u"][1].empty() || !skills.isArray() || !targetLists.isArray()) {
        return skip("round", round);
    }
    // Skill ids and target lists pair up by index: ids [-1, 12] with lists of one and two entries
    // give a plain attack with one hit, then skill 12 with two.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i].isInt() || !targetLists[i].isArray()) {
            skip("action", round);
        } else if (auto hits = readHits(queue, targetLists[i].asArray()); !hits.empty()) {
            // A list that yields no hits adds no action, so each stored action has at least one
            // target.
            actions.push_back({{*attacker, skills[i].asInt()}, std::move(hits)});
        }
    }
}

}  // namespace

bool BattleAction::involves(ArmyPlace place) const {
    return release.attacker == place || std::ranges::find(hits, place, &AffectedRecord::target) != hits.end();
}

bool isBattleWon(const JsonValue& record) {
    return record["result"]["status"].asInt() == 1;
}

std::vector<BattleAction> readBattleActions(const JsonValue& record) {
    // Built once for all rounds, so a unit that dies keeps its index in later ones.
    const ArmyQueue queue = samuriQueue(record);
    std::vector<BattleAction> actions;
    Log::debug("c num = {}", record["run"].size());
    for (const JsonValue& round : record["run"].asArray()) readRound(queue, round, actions);
    return actions;
}

}  // namespace tarvo
