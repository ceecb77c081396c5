// What a running server keeps between requests.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/Random.h"
#include "server/core/FairMutex.h"
#include "server/core/MemoryKeeper.h"
#include "server/core/Registry.h"
#include "server/core/ServerOptions.h"
#include "server/core/Tables.h"
#include "server/store/Database.h"
#include "server/store/Logins.h"

namespace tarvo::server {

// The logins as last committed, for what a request checks before its turn of the world: on a connection to
// the store of its own, held for one lookup at a time.
class LoginLookup {
public:
    LoginLookup(const std::string& path, FileSync sync);

    // The login's player. The key is hashed before the connection is taken, so that a long one holds up only
    // its sender.
    std::optional<int> uidOf(LoginKind kind, std::string_view key);

private:
    std::mutex m_mutex;
    Database m_database;
};

struct Realm {
    Realm(const ServerOptions& serverOptions, Registry registry);

    const ServerOptions options;
    const Registry services;
    const JsonValue startingPlayer;

    // A World holds the mutex for as long as it uses the members below. It is fair: whoever asks for it, the
    // turns of the requests' work or the local server's own edits, has it in the order they asked.
    FairMutex mutex;
    Database database;
    Tables tables;
    Random dice;

    // Outside the mutex: a request refused by it costs the world's turn nothing.
    LoginLookup logins;
    MemoryKeeper memory;
};

}  // namespace tarvo::server
