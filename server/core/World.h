// The whole game for the length of one transaction: players, shared state, tables, the time and the dice.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Calendar.h"
#include "base/Random.h"
#include "server/core/Errors.h"
#include "server/core/Player.h"
#include "server/core/Tables.h"
#include "server/store/Directory.h"
#include "server/store/Logins.h"

namespace tarvo::server {

struct Realm;
struct Registry;
struct ServerOptions;

// One exists at a time; the others wait for it in the order they came. Nothing is kept unless committed.
class World {
public:
    explicit World(Realm& realm);
    ~World();

    void commit();

    // Stands still during the transaction.
    int now() const { return m_now; }
    // Days since 1970; they change at this machine's midnight.
    int day() const { return localDay(m_now); }
    Random& dice();
    const Table& table(std::string_view name);

    // The same object each time. Null, or a refusal, for an unknown uid.
    Player* findPlayer(int uid);
    Player& player(int uid);
    // For a player that this transaction only reads, such as one in a list: unless findPlayer() or player()
    // hands it out as well, it is not looked at again when the transaction ends.
    const Player& readPlayer(int uid);
    // A stored player without any data; newPlayer() makes a playable one.
    Player& addBlankPlayer();
    // Sees the changes made up to this moment.
    Directory directory();

    // State that belongs to no player; null at first. Change it in place.
    JsonValue& shared(const std::string& name);

    // For every client's ticker: the entry's "id", "1" and "2".
    void broadcast(int kind, std::string_view text, int number = 0);
    // Those that the login has not heard yet, which it now has.
    JsonArray takeBroadcasts(Login& login);

    Logins logins();
    const ServerOptions& options() const;
    const Registry& services() const;
    const JsonValue& startingPlayer() const;

private:
    struct Hold;
    // Each keeps what the store has, so that only what changed is written.
    struct LoadedPlayer {
        std::unique_ptr<Player> player;
        JsonValue stored;
        bool mayChange = false;
    };
    struct LoadedState {
        JsonValue value;
        JsonValue stored;
    };

    LoadedPlayer* load(int uid);
    void storeChanges();

    Realm& m_realm;
    std::unique_ptr<Hold> m_hold;
    int m_now;
    std::map<int, LoadedPlayer> m_players;
    std::map<std::string, LoadedState> m_shared;
};

}  // namespace tarvo::server
