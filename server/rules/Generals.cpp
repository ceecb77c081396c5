/*
 * Builds generals' records and keeps their stored values in step with level, rank and equipment.
 * computeValues() derives "max_level" and the stats from the "wjbase" row, the record's own
 * growths and the worn item, and the functions that change level or equipment end in
 * updateValues() to run it again. Wearing is noted in two places, as the stack's key in the
 * general's "skext" and as "ie" in the stack, so equip() and unequip() deal with both.
 */
#include "server/rules/Generals.h"

#include <algorithm>
#include <cmath>

#include "server/core/World.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

constexpr int kLevelsPerRank = 10;
constexpr int kPercentPerRank = 15;

Row rowOf(World& world, const JsonValue& general) {
    return world.table("wjbase").at(general["sid"].asInt());
}

int maxLevel(const Row& row, int evorank) {
    return row.number("max_level") + kLevelsPerRank * evorank;
}

// In single precision, as the client's experience bars are.
int expOfLevel(World& world, const Row& row, int level) {
    // Precision decides the rounding up: 100 times 1.1 gives exactly 110 in float, while in double
    // it lands just above and would become 111.
    const auto needed = static_cast<float>(world.table("wjexp").at(level).real("needexp"));
    return static_cast<int>(std::ceil(needed * static_cast<float>(row.real("expadd"))));
}

// Integer arithmetic, multiplying before each division. Base 100, growth 8, level 11 and 4 levels
// per growth give 100 + 80 / 4 = 120; rank 2 makes that 120 * 130 / 100 = 156, and equipment of 10
// is added unscaled for 166.
void computeValues(JsonValue& general, const Row& row, const std::optional<Row>& equipment) {
    const int level = general.get("level").asInt();
    const int evorank = general.get("evorank").asInt();
    general["max_level"] = maxLevel(row, evorank);
    for (const Stat& stat : kStats) {
        const int base = row.number(std::string(stat.value) + "_base");
        const int grown = general.get(stat.growth).asInt() * (level - 1) / stat.levelsPerGrowth;
        const int bonus = equipment ? equipment->number(stat.value) : 0;
        general[stat.value] = (base + grown) * (100 + kPercentPerRank * evorank) / 100 + bonus;
    }
}

}  // namespace

JsonValue makeGeneral(World& world, int sid, int level, int evorank) {
    const Row row = world.table("wjbase").at(sid);
    // Rank is cut first, because it raises the cap on level: with "max_level" 30 and "max_evorank"
    // 2, rank 5 and level 60 become rank 2 and level 50.
    evorank = std::clamp(evorank, 0, row.number("max_evorank"));
    level = std::clamp(level, 1, maxLevel(row, evorank));
    JsonValue general = JsonObject{
        {"sid", sid},
        {"level", level},
        {"exp", expOfLevel(world, row, level)},
        {"evorank", evorank},
        {"max_evorank", row.number("max_evorank")},
        {"status", 0},
        {"islock", 0},
        {"sk1", row.text("sk1")},
        {"sk2", row.text("sk2")},
        {"skext", kNobody},
    };
    for (const Stat& stat : kStats) general[stat.growth] = row.number(std::string(stat.value) + "_grow");
    computeValues(general, row, std::nullopt);
    return general;
}

int roomForGenerals(const Player& player) {
    return std::max(player.number("samurai_max") - static_cast<int>(player.generals().size()), 0);
}

std::string addGeneral(Player& player, int sid, int level, int evorank) {
    std::string uid = player.newKey();
    player.tree["samurai"][uid] = makeGeneral(player.world(), sid, level, evorank);
    player.hidden["collected"][std::to_string(sid)] = 1;
    return uid;
}

void removeGeneral(Player& player, const std::string& uid) {
    // Must come before the erase, or the stack would stay marked as worn with no wearer left.
    unequip(player, uid);
    player.tree["samurai"].erase(uid);
}

void updateValues(Player& player, std::string_view uid) {
    World& world = player.world();
    JsonValue& general = player.general(uid);
    const JsonValue& worn = player.tree.get("pack")[general.get("skext").asString()];
    computeValues(general, rowOf(world, general), world.table("itembase").find(worn["iid"].asInt()));
}

void addGeneralExp(Player& player, std::string_view uid, int exp) {
    World& world = player.world();
    JsonValue& general = player.general(uid);
    const Row row = rowOf(world, general);
    increase(general["exp"], exp);
    const int limit = general.get("max_level").asInt();
    // Experience is a running total. If level 2 needs 100 and level 3, the limit, 250, then 80 +
    // 400 is cut to 250 and the loop climbs from 1 to 3.
    const int total = std::min(general.get("exp").asInt(), expOfLevel(world, row, limit));

    int level = general.get("level").asInt();
    while (level < limit && total >= expOfLevel(world, row, level + 1)) ++level;
    general["exp"] = total;
    general["level"] = level;
    updateValues(player, uid);
}

void equip(Player& player, std::string_view uid, std::string_view stackKey) {
    JsonValue& stack = player.stack(stackKey);
    const Row item = player.world().table("itembase").at(stack.get("iid").asInt());
    require(typeOf(item) == ItemType::Equipment && stack.get("ie") == 0, kNoSuchItem);
    // Follows the checks, so that a refused stack leaves the present equipment on.
    unequip(player, uid);
    stack["ie"] = 1;
    player.general(uid)["skext"] = stackKey;
    updateValues(player, uid);
}

void unequip(Player& player, std::string_view uid) {
    JsonValue& worn = player.general(uid)["skext"];
    if (player.stacks().contains(worn.asString())) player.stack(worn.asString())["ie"] = 0;
    worn = kNobody;
    updateValues(player, uid);
}

}  // namespace tarvo::server
