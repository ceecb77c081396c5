/*
 * Builds, reads and checks formations, and derives from them which generals are busy.
 * checkedFormation lays the client's positions over an empty formation and returns the result
 * without storing it. The stored "embattle" is the source of truth, and each general's "status" is
 * a copy that updateStatuses works out afresh.
 */
#include "server/rules/Teams.h"

#include <set>

#include "server/core/World.h"
#include "server/rules/Generals.h"

namespace tarvo::server {
namespace {

constexpr int kStatusFree = 0;
constexpr int kStatusInTeam = 2;

void checkMembers(Player& player, const std::vector<std::string>& members) {
    require(!members.empty(), kTeamIsEmpty);
    require(members.size() <= kMaxTeamSize, kTeamIsTooLarge);

    World& world = player.world();
    std::set<std::string> nameLinks;
    int cost = 0;
    for (const std::string& uid : members) {
        const Row row = world.table("wjbase").at(player.general(uid).get("sid").asInt());
        // Generals with different sids still count as the same when they share a "namelink";
        // insert reports false for the second one.
        require(nameLinks.insert(row.text("namelink")).second, kSameGeneralTwice);
        cost += row.number("cost");
    }
    // A team may cost exactly the limit of the player's level.
    require(cost <= world.table("playerexp").at(player.level()).number("costlimit"), kTeamCostsTooMuch);
}

}  // namespace

JsonValue emptyFormation() {
    JsonValue formation;
    for (int position = 1; position <= kPositions; ++position) formation[std::to_string(position)] = kNobody;
    return formation;
}

std::vector<std::string> membersOf(const JsonValue& formation) {
    std::vector<std::string> members;
    for (const auto& [position, uid] : formation.asObject()) {
        if (uid.asString() != kNobody) members.push_back(uid.asString());
    }
    return members;
}

JsonValue checkedFormation(Player& player, const JsonValue& sent) {
    // Positions the client leaves out stay empty, and one like "7" is refused because the empty
    // formation lacks it. All six filled passes the loop but fails the limit of five.
    JsonValue formation = emptyFormation();
    for (const auto& [position, uid] : sent.asObject()) {
        require(formation.has(position) && uid.isString(), kBadArgument);
        formation[position] = uid;
    }
    checkMembers(player, membersOf(formation));
    return formation;
}

void updateStatuses(Player& player) {
    // All are freed first, so a general taken out of its last team does not keep the old status.
    for (auto& [uid, general] : player.tree["samurai"].makeObject()) general["status"] = kStatusFree;
    for (const auto& [team, formation] : player.user().get("embattle").asObject()) {
        for (const std::string& uid : membersOf(formation)) player.general(uid)["status"] = kStatusInTeam;
    }
}

// Reads the derived status, so it is right only once updateStatuses has followed the last change.
bool isInTeam(const JsonValue& general) {
    return general["status"] == kStatusInTeam;
}

}  // namespace tarvo::server
