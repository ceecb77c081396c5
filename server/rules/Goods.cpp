/*
 * Moves goods into and out of a player's holdings, choosing the place by id: a currency, stamina,
 * or else whatever the item's type in "itembase" calls for. grant() and spend() make the first
 * choice; grantItem() then sends generals to the roster, equipment to new stacks and other items
 * to a loose stack of their kind. Goods without a place can wait as entries in "tmppack", the
 * reward box. hasRoomFor() follows the same branches as grant() without changing anything, so the
 * two must be changed together.
 */
#include "server/rules/Goods.h"

#include <algorithm>

#include "base/Text.h"
#include "server/core/Bounds.h"
#include "server/core/World.h"
#include "server/rules/Energy.h"
#include "server/rules/Generals.h"

namespace tarvo::server {
namespace {

// Ties a currency's id to the player's member that holds it and to the code for having too little.
// Stamina has no row, because its id goes through the energy functions.
struct Currency {
    int id;
    std::string_view key;
    ErrorCode tooLittle;
};

constexpr Currency kCurrencies[] = {
    {kCoin, "coin", kNotEnoughCoin},
    {kGold, "gold", kNotEnoughGold},
    {kSoul, "soul", kNotEnoughSoul},
    {kFriendship, "fp", kNotEnoughFriendship},
};

const Currency* findCurrency(int id) {
    for (const Currency& currency : kCurrencies) {
        if (currency.id == id) return &currency;
    }
    return nullptr;
}

bool isWorn(const JsonValue& stack) {
    return stack["ie"].asInt() != 0;
}

// Returns keys rather than references, so that spendItem() can remove stacks while it goes through
// the list.
std::vector<std::string> looseStacks(const Player& player, int id) {
    std::vector<std::string> keys;
    for (const auto& [key, stack] : player.stacks()) {
        if (stack["iid"] == id && !isWorn(stack)) keys.push_back(key);
    }
    return keys;
}

std::size_t rewardBoxSize(const Player& player) {
    return player.tree.get("tmppack").size();
}

void putInRewardBox(Player& player, Goods goods) {
    player.tree["tmppack"][player.newKey()] = JsonObject{{"iid", goods.id}, {"num", goods.count}};
}

JsonValue* waitingEntry(Player& player, int id) {
    for (auto& [key, entry] : player.tree["tmppack"].makeObject()) {
        if (entry.get("iid") == id) return &entry;
    }
    return nullptr;
}

// Room is checked anew for each general: three granted with room for two put two in the roster and
// one in the reward box.
void grantGeneral(Player& player, int sid) {
    if (roomForGenerals(player) > 0) {
        addGeneral(player, sid);
    } else {
        sendToRewardBox(player, {sid, 1});
    }
}

void grantItem(Player& player, Goods goods) {
    const ItemType type = typeOf(player.world().table("itembase").at(goods.id));
    if (type == ItemType::General) {
        for (int i = 0; i < goods.count; ++i) grantGeneral(player, goods.id);
    } else if (type == ItemType::Equipment) {
        for (int i = 0; i < goods.count; ++i) addStack(player, {goods.id, 1});
    } else if (const auto keys = looseStacks(player, goods.id); !keys.empty()) {
        increase(player.stack(keys.front())["num"], goods.count);
    } else {
        addStack(player, goods);
    }
}

void spendItem(Player& player, Goods goods) {
    // For 7 out of stacks of 5 and 4, the first gives 5 and is removed, the second gives 2.
    // Anything left after the last stack is the shortage.
    int left = goods.count;
    for (const std::string& key : looseStacks(player, goods.id)) {
        const int taken = std::min(left, player.stack(key).get("num").asInt());
        takeFromStack(player, key, taken);
        left -= taken;
    }
    require(left == 0, kNotEnoughItems);
}

// Checks no bound on stacks; addStack() does that first, and grantRecoveryItem() goes past it.
std::string putInPack(Player& player, Goods goods) {
    std::string key = player.newKey();
    player.tree["pack"][key] = JsonObject{{"iid", goods.id}, {"num", goods.count}, {"ie", 0}};
    return key;
}

}  // namespace

ItemType typeOf(const Row& item) {
    return static_cast<ItemType>(item.number("type"));
}

GoodsList parseGoods(std::string_view text) {
    GoodsList list;
    for (const std::string& entry : splitText(text, ",")) {
        const auto fields = splitText(entry, ":");
        const int id = leadingInt(fields.front());
        if (id != 0) list.push_back({id, fields.size() > 1 ? leadingInt(fields[1]) : 1});
    }
    return list;
}

GoodsList parseGoods(const Row& row, std::string_view idColumn, std::string_view countColumn) {
    const std::vector<int> ids = row.numbers(idColumn);
    const std::vector<int> counts = row.numbers(countColumn);
    GoodsList list;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Zero ids are skipped here and not earlier, so that ids and counts stay aligned: ids
        // 1001, 0, 1003 with counts 2, 5 give two of 1001 and one of 1003.
        if (ids[i] != 0) list.push_back({ids[i], i < counts.size() ? counts[i] : 1});
    }
    return list;
}

JsonValue toDropObject(const GoodsList& list) {
    JsonValue drops = JsonObject();
    for (const Goods& goods : list) increase(drops[std::to_string(goods.id)], goods.count);
    return drops;
}

int owned(const Player& player, int id) {
    if (const Currency* currency = findCurrency(id)) return player.number(currency->key);
    if (id == kStaminaPoint) return player.number(kStamina.value);
    JsonValue total;
    for (const std::string& key : looseStacks(player, id))
        increase(total, player.tree["pack"][key]["num"].asInt());
    return total.asInt();
}

void grant(Player& player, Goods goods) {
    if (goods.count <= 0) return;
    if (const Currency* currency = findCurrency(goods.id)) {
        player.add(currency->key, goods.count);
    } else if (goods.id == kStaminaPoint) {
        addEnergy(player, kStamina, goods.count);
    } else {
        grantItem(player, goods);
    }
}

void grant(Player& player, const GoodsList& list) {
    for (const Goods& goods : list) grant(player, goods);
}

bool hasRoomFor(const Player& player, Goods goods) {
    // These need no place in pack or roster. Returning here also keeps a negative count out of the
    // unsigned sum below.
    if (goods.count <= 0 || findCurrency(goods.id) || goods.id == kStaminaPoint) return true;
    const std::size_t stacks = player.stacks().size();
    switch (typeOf(player.world().table("itembase").at(goods.id))) {
    case ItemType::General:
        return roomForGenerals(player) >= goods.count;
    case ItemType::Equipment:
        return stacks + static_cast<std::size_t>(goods.count) <= kMaxStacks;
    default:
        return stacks < kMaxStacks || !looseStacks(player, goods.id).empty();
    }
}

bool hasRoomInRewardBox(const Player& player) {
    return rewardBoxSize(player) < kMaxRewardBoxEntries;
}

void sendToRewardBox(Player& player, Goods goods) {
    require(rewardBoxSize(player) < kMaxRewardBoxEntries, kRewardBoxIsFull);
    putInRewardBox(player, goods);
}

void grantUnasked(Player& player, Goods goods) {
    // All or nothing: three generals with room for two go to the box together as one entry, where
    // grant() would split them.
    if (hasRoomFor(player, goods)) return grant(player, goods);
    sendUnaskedToRewardBox(player, goods);
}

// Past the reserve a new entry comes only for a kind that has none waiting, so the box outgrows the reserve by
// at most the number of kinds in "itembase".
void sendUnaskedToRewardBox(Player& player, Goods goods) {
    // Until the box reaches this size, everything waits as an entry of its own, currencies too.
    if (rewardBoxSize(player) < kMaxRewardBoxWithGifts) return putInRewardBox(player, goods);
    if (findCurrency(goods.id) || goods.id == kStaminaPoint) return grant(player, goods);
    if (JsonValue* waiting = waitingEntry(player, goods.id)) return increase((*waiting)["num"], goods.count);
    putInRewardBox(player, goods);
}

void spend(Player& player, Goods goods) {
    // A negative count would pass the test of the balance and then add to it.
    require(goods.count >= 0, kBadArgument);
    if (const Currency* currency = findCurrency(goods.id)) {
        require(player.number(currency->key) >= goods.count, currency->tooLittle);
        player.add(currency->key, -goods.count);
        player.count(std::string("spend_").append(currency->key), goods.count);
    } else if (goods.id == kStaminaPoint) {
        spendEnergy(player, kStamina, goods.count);
    } else {
        spendItem(player, goods);
    }
}

void spend(Player& player, const GoodsList& list) {
    // Each is taken before the next is checked, so a repeated id is measured against what remains.
    for (const Goods& goods : list) spend(player, goods);
}

void takeFromStack(Player& player, const std::string& key, int count) {
    JsonValue& stack = player.stack(key);
    const int held = stack.get("num").asInt();
    require(count >= 0 && count <= held && !isWorn(stack), kNotEnoughItems);
    stack["num"] = held - count;
    // Erased last, since the reference held in stack is dead afterwards.
    if (count == held) player.tree["pack"].erase(key);
}

std::string addStack(Player& player, Goods goods) {
    require(player.stacks().size() < kMaxStacks, kBagIsFull);
    return putInPack(player, goods);
}

void grantRecoveryItem(Player& player, Goods goods) {
    const Row item = player.world().table("itembase").at(goods.id);
    const bool restores = std::ranges::any_of(
        kEnergies, [&item](const Energy& energy) { return item.text("use") == energy.value; });
    if (!restores || goods.count <= 0 || hasRoomFor(player, goods)) return grant(player, goods);
    // Reached when the bag is full and has no loose stack of the kind, where addStack() would
    // refuse. The next one bought finds this stack and joins it.
    putInPack(player, goods);
}

}  // namespace tarvo::server
