/*
 * Creates the players described by the table "rivals" and lets them act on behalf of nobody. A
 * shared map from row id to uid ties each row to its player, and a flag in "hidden" tells rivals
 * from real players. Nothing here runs on a timer: the two letRivals functions go through one
 * player's relations and act for the rivals found there. Whatever a rival does also renews its
 * last login time. seedRivals must have run before rivals are looked up.
 */
#include "server/rules/Rivals.h"

#include <algorithm>
#include <cstdlib>

#include "server/core/World.h"
#include "server/rules/Friends.h"
#include "server/rules/Players.h"

namespace tarvo::server {
namespace {

// Serves both as the wait before a request is answered and as the shortest time since a new
// rival's supposed last login.
constexpr int kAnswerSeconds = 60;
constexpr std::size_t kNearRivals = 8;
constexpr std::size_t kMostOpenRequests = 3;
constexpr double kGreetingChance = 0.5;
// Positions in the order that a team fills them: the front centre first.
constexpr int kFillOrder[] = {2, 1, 3, 5, 4};

// Builds the same format that newPlayer reads from a save; what is left out, such as "exp", is
// filled in there.
JsonValue savedRival(World& world, const Row& row) {
    JsonArray generals;
    for (const int sid : row.numbers("team")) {
        // Further generals in the row are ignored, as they would index past the end of kFillOrder.
        if (generals.size() == std::size(kFillOrder)) break;
        // The size before the push picks the position: the first general gets 2, the second 1, the
        // third 3. Position 6 stays empty.
        generals.push_back(JsonObject{{"sid", sid},
                                      {"level", row.number("general_level")},
                                      {"evorank", row.number("evorank")},
                                      {"team", 1},
                                      {"position", kFillOrder[generals.size()]}});
    }
    const JsonObject user{{"name", row.text("name")},
                          {"level", row.number("level")},
                          {"city", row.number("city")},
                          {"area", world.table("citybase").at(row.number("city")).number("area")},
                          {"vip", row.number("vip")}};
    return JsonObject{{"user", user},
                      {"generals", std::move(generals)},
                      {"score", row.number("score")},
                      {"hidden", JsonObject{{"rival", true}}}};
}

// Gives 0 while the row has no player yet, which is how seedRivals knows what is left to make.
int uidOf(World& world, const Row& rival) {
    return world.shared("rivals").get(rival.text("id")).asInt();
}

// summaryOf shows this time to others, so the rival appears to have been online when it acted.
void markSeen(Player& rival) {
    rival.hidden["last_login_time"] = rival.world().now();
}

void greetFrom(Player& rival, Player& player) {
    if (!canGreet(rival, player.uid())) return;
    greet(rival, player);
    markSeen(rival);
}

void answerRequest(Player& rival, Player& player) {
    // If either side is full the request is ended, not left open, or it would be tried again on
    // each later pass.
    if (hasRoomForFriend(rival) && hasRoomForFriend(player)) {
        acceptFriendship(rival, player);
    } else {
        endRelation(rival, player);
    }
    markSeen(rival);
}

void sendRequest(Player& rival, Player& player) {
    if (relationOf(player, rival.uid()) != Relation::None) return;
    if (!hasRoomForFriend(rival) || !hasRoomForFriend(player) || !hasRoomForRequest(rival, player)) return;
    askForFriendship(rival, player);
    markSeen(rival);
}

}  // namespace

void seedRivals(World& world) {
    for (const Row& row : world.table("rivals").rows()) {
        if (uidOf(world, row) != 0) continue;
        Player& rival = newPlayer(world, savedRival(world, row));
        // newPlayer has just stamped the present time; a random moment of the past day keeps the
        // rivals from all showing the same login.
        rival.hidden["last_login_time"] = world.now() - world.dice().between(kAnswerSeconds, kSecondsPerDay);
        // Keyed by the row's id, so rows may be added or reordered without making a second player
        // for an old one.
        world.shared("rivals")[row.text("id")] = rival.uid();
    }
}

bool isRival(const Player& player) {
    return player.hidden["rival"].asBool();
}

std::vector<int> rivalUids(World& world) {
    std::vector<int> uids;
    for (const Row& row : world.table("rivals").rows()) uids.push_back(uidOf(world, row));
    return uids;
}

Player& rivalNear(Player& player) {
    World& world = player.world();
    // A copy, because it is sorted and cut below. The sort is stable, so rivals equally far away
    // keep the table's order: for level 10, levels 7, 9, 12 and 14 come out as 9, 12, 7, 14.
    std::vector<Row> rows = world.table("rivals").rows();
    const int level = player.level();
    std::ranges::stable_sort(rows, {},
                             [level](const Row& row) { return std::abs(row.number("level") - level); });
    if (rows.size() > kNearRivals) rows.erase(rows.begin() + kNearRivals, rows.end());
    return world.player(uidOf(world, world.dice().pick(rows)));
}

void letRivalsAnswer(Player& player) {
    World& world = player.world();
    for (const int uid : relatedTo(player, Relation::Asked)) {
        Player& other = world.player(uid);
        if (isRival(other) && world.now() - relatedSince(player, uid) >= kAnswerSeconds) {
            answerRequest(other, player);
        }
    }
    // Runs after the requests are answered. A player who can no longer greet this friend is taken
    // to have done so, and canGreet in greetFrom decides whether the rival may still return it.
    for (const int uid : relatedTo(player, Relation::Friend)) {
        Player& other = world.player(uid);
        if (isRival(other) && !canGreet(player, uid)) greetFrom(other, player);
    }
}

void letRivalsVisit(Player& player) {
    // Rivals are stored like other players, and rivalNear could even pick the rival itself.
    if (isRival(player)) return;
    World& world = player.world();
    for (const int uid : relatedTo(player, Relation::Friend)) {
        Player& other = world.player(uid);
        // Compares calendar days, not hours: a friend made today does not greet yet, one made late
        // yesterday may.
        const bool oldFriend = localDay(relatedSince(player, uid)) < world.day();
        if (isRival(other) && oldFriend && world.dice().chance(kGreetingChance)) greetFrom(other, player);
    }
    if (relatedTo(player, Relation::AskedBy).size() < kMostOpenRequests) {
        // There is a single try: if the rival drawn is already related to the player, no request
        // is sent this time.
        sendRequest(rivalNear(player), player);
    }
}

}  // namespace tarvo::server
