/*
 * Runs one turn of the game against the store. Construction takes the realm's lock and opens a
 * transaction; players and shared state are then read on first use and changed in memory. commit()
 * writes back what differs and then commits; directory() writes it back too, because it reads the
 * database itself. Broadcasts go straight to the database.
 */
#include "server/core/World.h"

#include <mutex>

#include "base/Clock.h"
#include "server/core/Realm.h"

namespace tarvo::server {
namespace {

constexpr int kFirstUid = 10001;
constexpr int kBroadcastsKept = 10;

}  // namespace

struct World::Hold {
    explicit Hold(Realm& realm) : lock(realm.mutex), transaction(realm.database) {}

    // The order of these members matters: the transaction opens once the lock is held and, being
    // destroyed first, ends before the lock is let go.
    std::lock_guard<FairMutex> lock;
    Transaction transaction;
};

// The clock is read after the hold is taken, so time spent waiting for the lock does not count.
World::World(Realm& realm) : m_realm(realm), m_hold(std::make_unique<Hold>(realm)), m_now(Clock::seconds()) {}

World::~World() = default;

void World::commit() {
    storeChanges();
    // The lock stays held beyond this, until the World itself goes.
    m_hold->transaction.commit();
}

Random& World::dice() {
    return m_realm.dice;
}

const Table& World::table(std::string_view name) {
    return m_realm.tables.get(name);
}

World::LoadedPlayer* World::load(int uid) {
    if (const auto found = m_players.find(uid); found != m_players.end()) return &found->second;
    JsonValue row = m_realm.database.first("SELECT tree, hidden, score FROM players WHERE uid = ?", {uid});
    if (row.isNull()) return nullptr;

    auto player = std::make_unique<Player>(*this, uid);
    player->tree = storedJson(row.get(0));
    player->hidden = storedJson(row.get(1));
    player->score = row.get(2).asInt();
    // The row as read is kept beside the parsed player for storeChanges() to compare with. Map
    // nodes do not move, so the pointer outlasts later loads.
    return &m_players.emplace(uid, LoadedPlayer{std::move(player), std::move(row)}).first->second;
}

Player* World::findPlayer(int uid) {
    LoadedPlayer* loaded = load(uid);
    if (!loaded) return nullptr;
    loaded->mayChange = true;
    return loaded->player.get();
}

Player& World::player(int uid) {
    Player* found = findPlayer(uid);
    if (!found) refuse(kNoSuchPlayer);
    return *found;
}

const Player& World::readPlayer(int uid) {
    const LoadedPlayer* loaded = load(uid);
    if (!loaded) refuse(kNoSuchPlayer);
    return *loaded->player;
}

Player& World::addBlankPlayer() {
    // In an empty table MAX is NULL and the uid becomes 10001; with 10007 as the highest it
    // becomes 10008.
    const JsonValue row = m_realm.database.first(
        "INSERT INTO players (uid) SELECT IFNULL(MAX(uid) + 1, ?) FROM players RETURNING uid", {kFirstUid});
    return player(row[0].asInt());
}

Directory World::directory() {
    storeChanges();
    return Directory(m_realm.database);
}

JsonValue& World::shared(const std::string& name) {
    if (const auto found = m_shared.find(name); found != m_shared.end()) return found->second.value;
    const JsonValue row = m_realm.database.first("SELECT value FROM shared WHERE name = ?", {name});
    const JsonValue value = storedJson(row[0]);
    // Both copies start equal; callers change the first, and the second tells storeChanges()
    // whether they did.
    return m_shared.emplace(name, LoadedState{value, value}).first->second.value;
}

void World::broadcast(int kind, std::string_view text, int number) {
    const JsonValue entry = JsonObject{{"id", kind}, {"1", text}, {"2", number}};
    m_realm.database.run("INSERT INTO broadcasts (entry) VALUES (?)", {entry.toCompact()});
    // Must directly follow the insert whose id it counts from: after id 25 goes in, 15 and below
    // are deleted and 16 to 25 stay.
    m_realm.database.run("DELETE FROM broadcasts WHERE id <= last_insert_rowid() - ?", {kBroadcastsKept});
}

JsonArray World::takeBroadcasts(Login& login) {
    JsonArray entries;
    for (const JsonValue& row :
         m_realm.database.run("SELECT id, entry FROM broadcasts WHERE id > ? ORDER BY id", {login.heard})) {
        // The ids come in ascending order, so the last one left here is the highest.
        login.heard = row[0].asInt();
        entries.push_back(storedJson(row[1]));
    }
    return entries;
}

Logins World::logins() {
    return Logins(m_realm.database);
}

const ServerOptions& World::options() const {
    return m_realm.options;
}

const Registry& World::services() const {
    return m_realm.services;
}

const JsonValue& World::startingPlayer() const {
    return m_realm.startingPlayer;
}

void World::storeChanges() {
    for (auto& [uid, loaded] : m_players) {
        // One that was only read cannot have changed, and writing it out to compare would cost the most.
        if (!loaded.mayChange) continue;
        const Player& player = *loaded.player;
        // The same three columns in the same order as load() selects them, or the comparison below
        // would never match.
        const JsonValue row = JsonArray{player.tree.toCompact(), player.hidden.toCompact(), player.score};
        if (row == loaded.stored) continue;
        m_realm.database.run(
            "UPDATE players SET tree = ?, hidden = ?, score = ?, name = ?, code = ? WHERE uid = ?",
            {row[0].asString(), row[1].asString(), player.score, player.name(), player.text("recommend_code"),
             uid});
        // Without this, a commit() after directory() would write the same player again.
        loaded.stored = row;
    }
    for (auto& [name, state] : m_shared) {
        if (state.value == state.stored) continue;
        m_realm.database.run("REPLACE INTO shared (name, value) VALUES (?, ?)",
                             {name, state.value.toCompact()});
        state.stored = state.value;
    }
}

}  // namespace tarvo::server
