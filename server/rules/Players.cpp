/*
 * Turns saved data into a stored player, moves players up the levels, brings them up to date and
 * reduces them to what others may see. newPlayer lays the saved data over a blank tree in a fixed
 * order: level limits first, then saved branches, generals, statuses and goods, and last the hooks
 * of other services. reachLevel is shared by creation and by addPlayerExp, so both apply the same
 * limits and refills. catchUp runs the hooks of a new day once, using a mark in the day's own
 * record.
 */
#include "server/rules/Players.h"

#include <algorithm>
#include <cstdint>

#include "server/core/Registry.h"
#include "server/core/World.h"
#include "server/rules/Energy.h"
#include "server/rules/Generals.h"
#include "server/rules/Goods.h"
#include "server/rules/Teams.h"

namespace tarvo::server {
namespace {

constexpr int kStartingRoom = 40;
constexpr int kFallbackPortrait = 501;

// Six digits that differ for every uid, because the stride shares no factor with their range.
std::string inviteCode(int uid) {
    // The product is taken in 64 bits, since it passes the range of int from uid 5538 on. Uid 1
    // gives 487799; uid 3 gives 1163397, which wraps to 263397 and becomes 363397.
    constexpr std::int64_t kLowest = 100000;
    constexpr std::int64_t kRange = 900000;
    constexpr std::int64_t kStride = 387799;
    return std::to_string(kLowest + uid * kStride % kRange);
}

JsonValue blankTree(World& world, int uid) {
    JsonValue user = JsonObject{
        {"uid", uid},
        {"name", ""},
        {"city", 1},
        {"vip", world.table("vip").rows().front().id()},
        {"samurai_max", kStartingRoom},
        {"embattle", JsonObject{{"1", emptyFormation()}}},
        {"embattle_icon", kNobody},
        {"is_get_daily_bonus", 1},
        {"recommend_code", inviteCode(uid)},
        {"recommend_code_input", "0"},
    };
    for (const char* key : {"area", "popularity", "coin", "gold", "soul", "fp", "gold_buy", "is_buy_gold",
                            "month_login_days"}) {
        user[key] = 0;
    }
    for (const Energy& energy : kEnergies) user[energy.regrowTime] = world.now();

    JsonValue tree = JsonObject{{"user", user}};
    // copySavedBranches walks the names found in this tree, so a saved branch that is not listed
    // here is not copied.
    for (const char* branch :
         {"samurai", "pack", "tmppack", "stage", "adventure", "tutorial", "skill_formulation"}) {
        tree[branch] = JsonObject();
    }
    return tree;
}

// The limits are written before the loop reads them. A value above its limit is kept: with a limit
// of 60, 20 rises to 60 but 75 stays 75.
void reachLevel(Player& player, const Row& level) {
    JsonValue& user = player.user();
    user["level"] = level.id();
    user["playerrank"] = level.number("official");
    user["battle_skip_list"] = level.text("speeds");
    user[kStamina.limit] = level.number("splimit");
    user[kChallengePoints.limit] = level.number("challengelimit");
    for (const Energy& energy : kEnergies) {
        user[energy.value] = std::max(player.number(energy.value), player.number(energy.limit));
    }
}

// "wears", "team" and "position" are optional: without "team" the general is owned but stands in
// no formation.
void addSavedGeneral(Player& player, const JsonValue& saved) {
    const std::string uid =
        addGeneral(player, saved["sid"].asInt(), saved["level"].asInt(), saved["evorank"].asInt());
    player.general(uid)["islock"] = saved["islock"].asInt();
    if (saved.has("wears")) equip(player, uid, addStack(player, {saved["wears"].asInt(), 1}));
    if (!saved.has("team")) return;

    // blankTree makes only team "1", so a general saved in another team brings that formation into
    // being.
    JsonValue& formation = player.user()["embattle"][std::to_string(saved["team"].asInt())];
    if (formation.isNull()) formation = emptyFormation();
    formation[std::to_string(saved["position"].asInt())] = uid;
    // The first general placed in a team becomes the portrait, unless the saved user already names
    // one.
    if (player.text("embattle_icon") == kNobody) player.user()["embattle_icon"] = uid;
}

// Copies one level deep: a saved value replaces the whole value under its key, nested objects
// included.
void copySavedBranches(Player& player, const JsonValue& saved) {
    for (auto& [name, branch] : player.tree.makeObject()) {
        for (const auto& [key, value] : saved[name].asObject()) branch[key] = value;
    }
    // The saved user may carry a uid of its own, which must not replace the one this player was
    // stored under.
    player.user()["uid"] = player.uid();
}

}  // namespace

Player& newPlayer(World& world, const JsonValue& saved) {
    Player& player = world.addBlankPlayer();
    player.tree = blankTree(world, player.uid());
    player.hidden = saved["hidden"];
    player.hidden["last_login_time"] = world.now();
    player.score = saved["score"].asInt();

    // A save without a level reads as 0 and starts at level 1. The level is applied before the
    // saved branches, so that stamina, limits or "exp" in the save win over the table's.
    const Row level = world.table("playerexp").at(std::max(saved["user"]["level"].asInt(), 1));
    reachLevel(player, level);
    player.user()["exp"] = level.number("needexp");
    copySavedBranches(player, saved);

    // Generals come after the branches, because a saved "embattle" would replace the formations
    // they are put into. The statuses are derived once all of them are placed.
    for (const JsonValue& general : saved["generals"].asArray()) addSavedGeneral(player, general);
    updateStatuses(player);
    grant(player, parseGoods(saved["items"].asString()));
    for (const Goods& goods : parseGoods(saved["box"].asString())) sendToRewardBox(player, goods);

    // Hooks run last and see the finished player; addSlots, for one, fills only the slots that the
    // save did not bring.
    for (const auto hook : world.services().onNewPlayer) hook(player);
    return player;
}

void addPlayerExp(Player& player, int exp) {
    const Table& levels = player.world().table("playerexp");
    player.add("exp", exp);
    // Experience stops at what the last row needs, so the table must end with its highest level.
    player.user()["exp"] = std::min(player.number("exp"), levels.rows().back().number("needexp"));
    // One gain may cross several levels. With needs of 0, 100 and 250, a player at 90 who gains 60
    // stops at level 2, and one who gains 200 is held at 250 and passes through 2 to 3.
    for (const Row& level : levels.rows()) {
        if (level.id() > player.level() && level.number("needexp") <= player.number("exp")) {
            reachLevel(player, level);
        }
    }
}

void catchUp(Player& player) {
    settleRegrowth(player);
    if (player.today().has("begun")) return;
    player.today()["begun"] = true;
    for (const auto hook : player.world().services().onNewDay) hook(player);
}

JsonValue summaryOf(const Player& player) {
    // With nobody as icon, or an icon whose general is gone, the lookup gives null and the
    // fallback portrait is used.
    const JsonValue& portrait = player.tree["samurai"][player.text("embattle_icon")]["sid"];
    JsonValue summary = JsonObject{
        {"city_id", player.number("city")},
        {"score", player.score},
        {"last_login_time", player.hidden["last_login_time"]},
        {"sid", portrait.isNull() ? kFallbackPortrait : portrait.asInt()},
    };
    // Keys are picked one by one because the result goes to other players, while "user" also holds
    // things like gold.
    for (const char* key : {"uid", "name", "level", "vip", "area", "playerrank"})
        summary[key] = player.user()[key];
    return summary;
}

}  // namespace tarvo::server
