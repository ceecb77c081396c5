/*
 * Changes a player's tree and hidden notes in place. Lookups refuse a missing key, while counters
 * start from nothing. Daily notes carry the day they were made on and hold only while the world is
 * at that day.
 */
#include "server/core/Player.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "server/core/World.h"

namespace tarvo::server {
namespace {

// Keys of equal length sort by age, and the client lists things in key order.
constexpr int kKeyBase = 100000;

JsonValue& entry(JsonValue& tree, std::string_view branch, std::string_view key, ErrorCode missing) {
    require(tree.get(branch).has(key), missing);
    return tree[branch][key];
}

}  // namespace

void Player::add(std::string_view key, int amount) {
    increase(user()[key], amount);
}

JsonValue& Player::general(std::string_view uid) {
    return entry(tree, "samurai", uid, kNoSuchGeneral);
}

JsonValue& Player::stack(std::string_view uid) {
    return entry(tree, "pack", uid, kNoSuchItem);
}

// The first key is 100001, and the counter only goes up here, so the key of a removed entry does
// not come round again. Age order holds up to 999999: the text "1000000" would sort before it.
std::string Player::newKey() {
    JsonValue& made = hidden["keys_made"];
    while (true) {
        increase(made, 1);
        std::string key = std::to_string(kKeyBase + made.asInt());
        // A saved player may have brought keys of its own.
        if (!generals().contains(key) && !stacks().contains(key) && !tree.get("tmppack").has(key)) return key;
    }
}

JsonValue& Player::today() {
    JsonValue& notes = hidden["today"];
    if (notes.get("day") != m_world.day()) notes = JsonObject{{"day", m_world.day()}};
    return notes;
}

void Player::count(std::string_view event, int times) {
    increase(hidden["counts"][event], times);
    increase(today()["counts"][event], times);
}

int Player::countedEver(std::string_view event) const {
    return hidden["counts"][event].asInt();
}

// Being const, this cannot start the new day's notes as today() does, so it reads an older day's
// as 0.
int Player::countedToday(std::string_view event) const {
    const JsonValue& notes = hidden["today"];
    return notes["day"] == m_world.day() ? notes["counts"][event].asInt() : 0;
}

void increase(JsonValue& number, int amount) {
    // Summed in 64 bits and then cut back: INT_MAX plus 1 stays INT_MAX. A negative amount may go
    // below zero, so whoever spends checks first.
    const std::int64_t sum = std::int64_t{number.asInt()} + amount;
    number = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace tarvo::server
