// Achievements and daily missions: goals that play reaches, each with a reward that is claimed once.
#include <algorithm>

#include "server/core/Call.h"
#include "server/rules/Events.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

// These numbers are sent to the client as "status", so they must not be renumbered on this side
// alone.
enum Status { kInProgress = 0, kReached = 1, kClaimed = 2 };

constexpr int kLinkAchievement = 5;

// What tells achievements from missions.
struct GoalKind {
    std::string_view table;
    // How far the player has come, in the same unit as the goal's "target".
    int (*progress)(const Player&, const Row&);
    // Gives a reference, because claim() writes through it. The presence of an id is what marks a
    // goal as claimed.
    JsonValue& (*claims)(Player&);  // by id
};

int clearedStages(const Player& player) {
    // The stages are a map from id to record, so "second" is the record.
    const auto isCleared = [](const auto& stage) { return stage.second["status"] == 1; };
    return static_cast<int>(std::ranges::count_if(player.tree["stage"].asObject(), isCleared));
}

// Three measures are read from the player's present state. Any other text is taken as the name of
// a lifetime counter, so a new counted goal needs a table row and no branch here.
int lifetimeProgress(const Player& player, const Row& goal) {
    const std::string& measure = goal.text("measure");
    if (measure == "level") return player.level();
    if (measure == "stages") return clearedStages(player);
    if (measure == "collected") return static_cast<int>(player.hidden["collected"].size());
    return player.countedEver(measure);
}

constexpr GoalKind kAchievements{
    "achievement",
    lifetimeProgress,
    [](Player& player) -> JsonValue& { return player.hidden["achievements"]; },
};

constexpr GoalKind kMissions{
    "dailymission",
    [](const Player& player, const Row& goal) { return player.countedToday(goal.text("measure")); },
    [](Player& player) -> JsonValue& { return player.today()["missions"]; },
};

Status statusOf(Player& player, const GoalKind& kind, const Row& goal) {
    // Looked at before the progress, so a claimed goal stays claimed whatever its progress is now.
    if (kind.claims(player).has(goal.text("id"))) return kClaimed;
    return kind.progress(player, goal) >= goal.number("target") ? kReached : kInProgress;
}

JsonValue list(Call& call, const GoalKind& kind) {
    JsonArray entries;
    for (const Row& goal : call.world.table(kind.table).rows()) {
        const int target = goal.number("target");
        entries.push_back(JsonObject{
            {"id", goal.id()},
            {"status", static_cast<int>(statusOf(call.player, kind, goal))},
            {"current", std::min(kind.progress(call.player, goal), target)},
            {"target", target},
        });
    }
    return entries;
}

// A goal already claimed and one not yet reached are refused with different codes. The claim is
// noted before the reward is granted, and a second call for the same id stops at the first check.
JsonValue claim(Call& call, const GoalKind& kind) {
    const Row goal = call.world.table(kind.table).at(call.number(0));
    const Status status = statusOf(call.player, kind, goal);
    require(status != kClaimed, kAlreadyClaimed);
    require(status == kReached, kNotYetEarned);
    kind.claims(call.player)[goal.text("id")] = true;
    grant(call.player, parseGoods(goal, "bonus", "count"));
    return {};
}

JsonValue claimMission(Call& call) {
    claim(call, kMissions);
    // Reached when claim() has not refused, so one claimed mission counts once, and goals measured
    // by this event move on.
    call.player.count(event::kMission);
    return {};
}

// Only the client knows that it has opened a page, so its word is taken for links and for nothing else.
JsonValue completeLink(Call& call) {
    const Row goal = call.world.table(kAchievements.table).at(call.number(0));
    // Without this check a client could raise the counter of any achievement by naming its id.
    require(goal.number("type") == kLinkAchievement, kBadArgument);
    // Raises the counter that lifetimeProgress reads for this goal. The reward is still to be
    // claimed through "achievement.bonus".
    call.player.count(goal.text("measure"));
    return {};
}

}  // namespace

void registerGoals(Registry& registry) {
    registry.calls["achievement.get"] = [](Call& call) { return list(call, kAchievements); };
    registry.calls["achievement.bonus"] = [](Call& call) { return claim(call, kAchievements); };
    registry.calls["achievement.complete"] = completeLink;
    registry.calls["dailymission.get"] = [](Call& call) { return list(call, kMissions); };
    registry.calls["dailymission.bonus"] = claimMission;
}

}  // namespace tarvo::server
