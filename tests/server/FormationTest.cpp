/*
 * Checks which teams a player may save and how a further team is bought. The tests change one
 * position of the saved teams, send the whole set back and compare the refusal code or what was
 * stored; level and gold are set directly on the player for the rules that depend on them.
 */
#include "server/rules/Teams.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

class Formation : public ServerTest {
protected:
    // The saved teams, with that one position changed.
    JsonValue with(const char* team, const char* position, JsonValue uid) const {
        JsonValue teams = user()["embattle"];
        teams[team][position] = std::move(uid);
        return teams;
    }
};

TEST_F(Formation, ASaveThatBreaksATeamRuleIsRefusedWhole) {
    // The teams of all these cases are built before the first call is sent, so none is built on
    // what another left.
    const JsonValue first = user()["embattle"]["1"];
    const struct {
        const char* what;
        JsonValue teams;
        int code;
    } cases[] = {
        {"a sixth general", with("1", "6", generalOf(212)), 40003},
        {"one general twice", with("2", "6", generalOf(103)), 40001},
        {"nobody", JsonObject{{"2", emptyFormation()}}, 40002},
        {"a locked team", with("3", "1", generalOf(212)), 40031},
        {"in two teams", with("2", "6", first["1"]), 40033},
        {"in a team that is not sent", JsonObject{{"2", first}}, 40033},
        {"a stranger", with("2", "6", "404"), kNoSuchGeneral.code},
        {"a seventh position", with("2", "7", generalOf(212)), kBadArgument.code},
    };
    for (const auto& each : cases)
        EXPECT_EQ(refusal("player.set_embattle", {each.teams}), each.code) << each.what;

    // The level drops only after the other cases, so none of them can be refused for it.
    arrange([](Player& player) { player.user()["level"] = 1; });
    EXPECT_EQ(refusal("player.set_embattle", {with("2", "6", generalOf(401))}), 40038);
}

TEST_F(Formation, ATeamIsBoughtOnceAndMayStayEmptyUntilSomeoneJoinsIt) {
    const int gold = user()["gold"].asInt();
    succeed("player.unlock_embattle_team", {"3"});
    EXPECT_EQ(user()["gold"], gold - 100);
    // Team 3 is sent empty and taken, whereas an empty team 2 was refused above with 40002.
    succeed("player.set_embattle", {user()["embattle"]});
    EXPECT_EQ(user()["embattle"]["3"], emptyFormation());

    EXPECT_EQ(refusal("player.unlock_embattle_team", {"3"}), 40032);
    EXPECT_EQ(refusal("player.unlock_embattle_team", {"9"}), kUnknownId.code);
    // 299 is too little for team 4, though team 3 cost 100.
    arrange([](Player& player) { player.user()["gold"] = 299; });
    EXPECT_EQ(refusal("player.unlock_embattle_team", {"4"}), kNotEnoughGold.code);
}

}  // namespace
}  // namespace tarvo::server
