/*
 * Keeps what players are to one another as notes under hidden["friends"], keyed by the other's uid
 * as text, and pays for greetings. A relation is stored twice, once with each player: a request
 * writes Asked on one side and AskedBy on the other, accepting turns both into Friend, and ending
 * erases both. The limits are checked by reading these notes back. Greetings need no relation:
 * they mark the greeter's record of the day, then pay both sides and enter the greeter in the
 * other's list.
 */
#include "server/rules/Friends.h"

#include <algorithm>

#include "base/Text.h"
#include "server/core/Bounds.h"
#include "server/core/World.h"
#include "server/rules/Events.h"
#include "server/rules/Goods.h"
#include "server/rules/Players.h"

namespace tarvo::server {
namespace {

constexpr int kPointsForFriend = 10;
constexpr int kPointsForStranger = 5;
// Further greetings of a day still arrive, but earn nothing.
constexpr int kPaidGreetingsPerDay = 40;
constexpr std::size_t kGreetingsKept = 10;

const JsonValue& noteOn(const Player& player, int otherUid) {
    return player.hidden["friends"][std::to_string(otherUid)];
}

// Replaces the whole entry, so "since" restarts at each change and "weight" falls back to 0.
void note(Player& player, const Player& other, Relation relation) {
    player.hidden["friends"][std::to_string(other.uid())] =
        JsonObject{{"status", static_cast<int>(relation)}, {"since", player.world().now()}, {"weight", 0}};
}

// Runs once for each side of a greeting. The limit is tested before counting: the 40th greeting
// finds 39 and pays, the 41st finds 40 and does not. A friend's weight grows even then.
void gainFromGreeting(Player& player, const Player& other, std::string_view counter) {
    const bool friends = relationOf(player, other.uid()) == Relation::Friend;
    if (friends) increase(player.hidden["friends"][std::to_string(other.uid())]["weight"], 1);
    if (player.countedToday(counter) < kPaidGreetingsPerDay) {
        grant(player, {kFriendship, friends ? kPointsForFriend : kPointsForStranger});
    }
    player.count(counter);
}

void noteGreeting(Player& greeted, const Player& greeter) {
    JsonArray& greetings = greeted.hidden["greetings"].makeArray();
    greetings.insert(greetings.begin(), JsonObject{{"name", greeter.name()},
                                                   {"sid", summaryOf(greeter).get("sid")},
                                                   {"time", greeted.world().now()}});
    // The newest stands in front, so cutting the end drops the oldest. The minimum keeps a list of
    // 3 from being padded to 10.
    greetings.resize(std::min(greetings.size(), kGreetingsKept));
}

}  // namespace

Relation relationOf(const Player& player, int otherUid) {
    const JsonValue& status = noteOn(player, otherUid)["status"];
    // Null is tested first because 0 is a real status, Asked.
    return status.isNull() ? Relation::None : static_cast<Relation>(status.asInt());
}

std::vector<int> relatedTo(const Player& player, Relation relation) {
    std::vector<int> uids;
    for (const auto& [uid, entry] : player.hidden["friends"].asObject()) {
        if (entry["status"] == static_cast<int>(relation)) uids.push_back(leadingInt(uid));
    }
    return uids;
}

int relatedSince(const Player& player, int otherUid) {
    return noteOn(player, otherUid)["since"].asInt();
}

bool hasRoomForFriend(const Player& player) {
    // Only accepted friends count against the level's limit, not waiting requests, so
    // acceptFriendship() has to check both lists again.
    const int limit = player.world().table("playerexp").at(player.level()).number("friendlimit");
    return std::ssize(relatedTo(player, Relation::Friend)) < limit;
}

bool hasRoomForRequest(const Player& asker, const Player& asked) {
    return relatedTo(asker, Relation::Asked).size() < kMaxFriendRequests &&
           relatedTo(asked, Relation::AskedBy).size() < kMaxFriendRequests;
}

void askForFriendship(Player& player, Player& other) {
    require(player.uid() != other.uid(), kThatIsYou);
    const Relation relation = relationOf(player, other.uid());
    require(relation != Relation::Friend, kAlreadyFriends);
    require(relation != Relation::Asked, kAlreadyAsked);
    // Comes before the request bounds, since accepting uses up a waiting request and adds none.
    if (relation == Relation::AskedBy) return acceptFriendship(player, other);

    require(hasRoomForFriend(player), kOwnListIsFull);
    require(hasRoomForFriend(other), kTheirListIsFull);
    require(relatedTo(player, Relation::Asked).size() < kMaxFriendRequests, kOwnRequestsAreFull);
    require(relatedTo(other, Relation::AskedBy).size() < kMaxFriendRequests, kTheirRequestsAreFull);
    // Nothing is written until the checks have passed, so a refusal leaves both notes as they
    // were.
    note(player, other, Relation::Asked);
    note(other, player, Relation::AskedBy);
}

void acceptFriendship(Player& player, Player& other) {
    require(relationOf(player, other.uid()) == Relation::AskedBy, kNoSuchRequest);
    require(hasRoomForFriend(player), kOwnListIsFull);
    require(hasRoomForFriend(other), kTheirListIsFull);
    note(player, other, Relation::Friend);
    note(other, player, Relation::Friend);
}

void endRelation(Player& player, Player& other) {
    player.hidden["friends"].erase(std::to_string(other.uid()));
    other.hidden["friends"].erase(std::to_string(player.uid()));
}

// Kept apart from the relation, so that parting and meeting again earns no second greeting.
bool canGreet(const Player& player, int otherUid) {
    // The marks can be those of an earlier day; they bind only while "day" equals the world's
    // current day.
    const JsonValue& today = player.hidden["today"];
    return today["day"] != player.world().day() || !today["greeted"].has(std::to_string(otherUid));
}

void greet(Player& player, Player& other) {
    require(player.uid() != other.uid(), kThatIsYou);
    require(canGreet(player, other.uid()), kAlreadyGreeted);
    // Only the greeter is marked, so the other can still greet back on the same day.
    player.today()["greeted"][std::to_string(other.uid())] = true;
    gainFromGreeting(player, other, event::kGreet);
    gainFromGreeting(other, player, "greeted");
    noteGreeting(other, player);
}

const JsonArray& greetingsOf(const Player& player) {
    return player.hidden["greetings"].asArray();
}

JsonValue friendEntry(const Player& player, const Player& other) {
    JsonValue entry = summaryOf(other);
    entry["status"] = static_cast<int>(relationOf(player, other.uid()));
    entry["weight"] = noteOn(player, other.uid())["weight"].asInt();
    entry["can_help"] = canGreet(player, other.uid()) ? 1 : 0;
    return entry;
}

}  // namespace tarvo::server
