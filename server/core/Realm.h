// What a running server keeps between requests.
#pragma once

#include "base/Random.h"
#include "server/LocalServer.h"
#include "server/core/FairMutex.h"
#include "server/core/Registry.h"
#include "server/core/Tables.h"
#include "server/store/Database.h"

namespace tarvo::server {

struct Realm {
    Realm(const ServerOptions& serverOptions, Registry registry);

    const ServerOptions options;
    const Registry services;
    const JsonValue startingPlayer;

    // A World holds the mutex for as long as it uses the members below. It is fair, so that a call that
    // arrives while a batch runs is served before the batch's next call.
    FairMutex mutex;
    Database database;
    Tables tables;
    Random dice;
};

}  // namespace tarvo::server
