// One player inside a transaction: the tree that the client mirrors, and state that it never sees.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/JsonValue.h"

namespace tarvo::server {

class World;

// Change it in place; the world stores it when the transaction commits.
class Player {
public:
    Player(World& world, int uid) : m_world(world), m_uid(uid) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Objects and plain values only: the client's merge cannot shorten an array.
    JsonValue tree;
    // The server's own notes, a member for each service.
    JsonValue hidden;
    // The arena score, by which the directory ranks.
    int score = 0;

    World& world() const { return m_world; }
    int uid() const { return m_uid; }

    // The branch "user" and its members.
    JsonValue& user() { return tree["user"]; }
    const JsonValue& user() const { return tree["user"]; }
    int number(std::string_view key) const { return user()[key].asInt(); }
    const std::string& text(std::string_view key) const { return user()[key].asString(); }
    void add(std::string_view key, int amount);
    int level() const { return number("level"); }
    const std::string& name() const { return text("name"); }

    // These refuse the call when the player has no such thing.
    JsonValue& general(std::string_view uid);
    JsonValue& stack(std::string_view uid);
    const JsonObject& generals() const { return tree["samurai"].asObject(); }
    const JsonObject& stacks() const { return tree["pack"].asObject(); }
    // A key for a new general, stack or reward-box entry.
    std::string newKey();

    // Hidden notes that are empty again each day.
    JsonValue& today();

    // Progress counters, for achievements, missions and daily limits.
    void count(std::string_view event, int times = 1);
    int countedEver(std::string_view event) const;
    int countedToday(std::string_view event) const;

    // Members of "user" that this call's delta carries even when they have not changed.
    void retell(std::string_view key) { m_retold.emplace(key); }
    const std::set<std::string>& retold() const { return m_retold; }

private:
    World& m_world;
    int m_uid;
    std::set<std::string> m_retold;
};

// Adds to a JSON integer, which may be null so far; stops at the limits of 32 bits.
void increase(JsonValue& number, int amount);

}  // namespace tarvo::server
