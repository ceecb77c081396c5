// Friends, greetings and invite codes, and the rivals who make sure that there is company.
#include <fmt/core.h>

#include "base/Text.h"
#include "server/core/Call.h"
#include "server/rules/Friends.h"
#include "server/rules/Goods.h"
#include "server/rules/Names.h"
#include "server/rules/Rivals.h"

namespace tarvo::server {
namespace {

constexpr ErrorCode kCodeAlreadyEntered{35101};
constexpr ErrorCode kNoSuchCode{35102};
constexpr ErrorCode kOwnCode{35103};

// What "recommend_code_input" holds until a code is entered. Any other value there closes the call
// for good.
constexpr std::string_view kNoCode = "0";
// The invite settings need an id and a count column for each prize up to this number, on both
// sides.
constexpr int kPrizesPerSide = 2;

Player& otherPlayer(Call& call) {
    return call.world.player(call.number(0));
}

// A name comes before a uid, because the game's own buttons send names and a name may be all digits.
Player& playerCalled(World& world, std::string_view text) {
    if (const auto uid = world.directory().withName(text)) return world.player(*uid);
    // Writing the number back and comparing lets through nothing but a plain uid: "12abc" and
    // "007" read as 12 and 7, but do not match "12" and "7", so they are refused.
    const int uid = leadingInt(text);
    require(text == std::to_string(uid), kNoSuchPlayer);
    return world.player(uid);
}

JsonValue getFriendsInfo(Call& call) {
    // Runs before the lists are read, so that whatever the rivals answer shows in this same reply.
    letRivalsAnswer(call.player);
    JsonArray entries;
    // The entries go out in one array, in this order of relations: friends first, then the two
    // kinds of open request.
    for (const Relation relation : {Relation::Friend, Relation::AskedBy, Relation::Asked}) {
        for (const int uid : relatedTo(call.player, relation)) {
            entries.push_back(friendEntry(call.player, call.world.player(uid)));
        }
    }
    return JsonObject{{"friends_info", std::move(entries)}, {"helped_info", greetingsOf(call.player)}};
}

JsonValue sendRequest(Call& call) {
    askForFriendship(call.player, playerCalled(call.world, trimmedName(call.text(0))));
    return {};
}

JsonValue acceptRequest(Call& call) {
    acceptFriendship(call.player, otherPlayer(call));
    return {};
}

JsonValue cancelRequest(Call& call) {
    // Covers requests in both directions, so the same call withdraws one's own and turns down
    // another's. Friendships are refused here, since endRelation below would end them just as
    // well.
    const Relation relation = relationOf(call.player, call.number(0));
    require(relation == Relation::Asked || relation == Relation::AskedBy, kNoSuchRequest);
    endRelation(call.player, otherPlayer(call));
    return {};
}

JsonValue deleteFriend(Call& call) {
    // The counterpart of the check in cancelRequest: an open request cannot be ended through this
    // call.
    require(relationOf(call.player, call.number(0)) == Relation::Friend, kNotFriends);
    endRelation(call.player, otherPlayer(call));
    return {};
}

JsonValue hello(Call& call) {
    greet(call.player, otherPlayer(call));
    return {};
}

// The invitee asked for theirs; the inviter's come unasked, and no full box of theirs refuses the invitee.
void sendInvitePrizes(Player& player, std::string_view side, void (*send)(Player&, Goods)) {
    const Row prizes = player.world().table("invite").settings();
    // The column names are put together from side and number: "prizein" and 1 give "prizein1_id"
    // and "prizein1_count".
    for (int prize = 1; prize <= kPrizesPerSide; ++prize) {
        send(player, {prizes.number(fmt::format("{}{}_id", side, prize)),
                      prizes.number(fmt::format("{}{}_count", side, prize))});
    }
}

// All four checks come before the first write. The code is looked up trimmed, and it is stored in
// that form as well.
JsonValue inputRecommendCode(Call& call) {
    require(call.player.text("recommend_code_input") == kNoCode, kCodeAlreadyEntered);
    const std::string_view code = trimmed(call.text(0));
    const auto inviter = call.world.directory().withInviteCode(code);
    require(inviter.has_value(), kNoSuchCode);
    require(*inviter != call.player.uid(), kOwnCode);

    // From here on the first check fails, so a player is rewarded for one code at most.
    call.player.user()["recommend_code_input"] = code;
    sendInvitePrizes(call.player, "prizein", sendToRewardBox);
    // Here the inviter is the one who receives, though the invitee makes the call; hence the other
    // way of sending.
    sendInvitePrizes(call.world.player(*inviter), "prizeout", sendUnaskedToRewardBox);
    return JsonObject{{"visible", 1}};
}

// A saved player names the rivals whom it starts out as friends with.
void befriendSavedRivals(Player& player) {
    // Copied and then erased, so the list is worked through once.
    const JsonValue names = player.hidden.get("befriend");
    player.hidden.erase("befriend");
    for (const JsonValue& name : names.asArray()) {
        Player& rival = playerCalled(player.world(), name.asString());
        // A rival without room, or one for whom the player has none, is skipped, and the remaining
        // names still get their turn.
        if (!hasRoomForFriend(rival) || !hasRoomForRequest(player, rival)) continue;
        askForFriendship(player, rival);
        // The arguments are swapped, because it is the rival who accepts what the player has just
        // asked.
        acceptFriendship(rival, player);
    }
}

}  // namespace

void registerFriend(Registry& registry) {
    registry.calls["friend.get_friends_info"] = getFriendsInfo;
    registry.calls["friend.send"] = sendRequest;
    registry.calls["friend.accept"] = acceptRequest;
    registry.calls["friend.cancel"] = cancelRequest;
    registry.calls["friend.delete"] = deleteFriend;
    registry.calls["friend.hello"] = hello;
    registry.calls["friend.input_recommend_code"] = inputRecommendCode;
    registry.onStart.push_back(seedRivals);
    registry.onNewPlayer.push_back(befriendSavedRivals);
    registry.onNewDay.push_back(letRivalsVisit);
}

}  // namespace tarvo::server
