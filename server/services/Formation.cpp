// Buying teams and saving who stands where in them.
#include <set>

#include "server/core/Call.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kTeamIsLocked{40031};
constexpr ErrorCode kTeamIsUnlocked{40032};
constexpr ErrorCode kGeneralInTwoTeams{40033};

void checkNobodyServesTwice(const JsonValue& teams) {
    std::set<std::string> serving;
    for (const auto& [id, formation] : teams.asObject()) {
        for (const std::string& uid : membersOf(formation))
            require(serving.insert(uid).second, kGeneralInTwoTeams);
    }
}

JsonValue saveTeams(Call& call) {
    JsonValue teams = call.player.user().get("embattle");
    for (const auto& [id, sent] : call.object(0).asObject()) {
        require(teams.has(id), kTeamIsLocked);
        // The editor cannot be left without a save, so a team that nobody is free to join may stay empty.
        if (sent != teams.get(id)) teams[id] = checkedFormation(call.player, sent);
    }
    checkNobodyServesTwice(teams);
    call.player.user()["embattle"] = teams;
    updateStatuses(call.player);
    return {};
}

// The team starts empty: only the editor, with its unsaved changes, knows who is free to lead it.
JsonValue unlockTeam(Call& call) {
    const Row team = call.world.table("teamcostlist").at(call.number(0));
    require(!call.player.user().get("embattle").has(team.text("id")), kTeamIsUnlocked);
    spend(call.player, Goods{team.number("costtype"), team.number("costcount")});
    call.player.user()["embattle"][team.text("id")] = emptyFormation();
    return {};
}

}  // namespace

void registerFormation(Registry& registry) {
    registry.calls["player.set_embattle"] = saveTeams;
    registry.calls["player.unlock_embattle_team"] = unlockTeam;
}

}  // namespace tarvo::server
