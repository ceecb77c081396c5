// What a running server keeps between requests.
#pragma once

#include <mutex>

#include "base/Random.h"
#include "server/LocalServer.h"
#include "server/core/Registry.h"
#include "server/core/Tables.h"
#include "server/store/Database.h"

namespace tarvo::server {

struct Realm {
    Realm(const ServerOptions& serverOptions, Registry registry);

    const ServerOptions options;
    const Registry services;
    const JsonValue startingPlayer;

    // A World holds the mutex for as long as it uses the members below.
    std::mutex mutex;
    Database database;
    Tables tables;
    Random dice;
};

}  // namespace tarvo::server
