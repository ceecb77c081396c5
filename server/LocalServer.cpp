/*
 * Starts the realm and its listener as one unit, and lets the owning program read and change
 * stored players beside the gateway. Each access makes a World of its own over the shared realm,
 * and a change lasts only when commit() is reached, so an exception on the way drops it.
 */
#include "server/LocalServer.h"

#include <fmt/core.h>

#include <stdexcept>

#include "server/core/Call.h"
#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "server/rules/Energy.h"
#include "server/rules/Players.h"

namespace tarvo::server {
namespace {

// Outside the gateway there is nobody to send a refusal to.
void withoutRefusal(std::string_view job, const std::function<void()>& run) {
    try {
        run();
    } catch (const Refusal& refusal) {
        throw std::runtime_error(fmt::format("cannot {}: refused with error {}", job, refusal.error.code));
    }
}

void open(Realm& realm) {
    withoutRefusal("prepare the world", [&realm] {
        World world(realm);
        for (const auto hook : realm.services.onStart) hook(world);
        world.commit();
    });
    // Tried and rolled back, so that a faulty file is reported now and not at the first login.
    withoutRefusal("use the starting player", [&realm] {
        World world(realm);
        newPlayer(world, realm.startingPlayer);
    });
}

}  // namespace

struct LocalServer::Parts {
    explicit Parts(const ServerOptions& options) : realm(options, allServices()) {
        // The start hooks must have committed before the listener exists, or a first request could
        // meet a world that is not ready.
        open(realm);
        listener.emplace(realm);
    }

    Realm realm;
    // Optional, so that it can be made after open(). Declared after the realm, it is also
    // destroyed before it.
    std::optional<Listener> listener;
};

LocalServer::LocalServer(const ServerOptions& options) : m_parts(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return m_parts->listener->port();
}

std::string LocalServer::routerUrl() const {
    return m_parts->listener->baseUrl() + "/router.php";
}

JsonValue LocalServer::playerTree(int uid) {
    World world(m_parts->realm);
    Player* player = world.findPlayer(uid);
    if (!player) return {};
    // Settled in a World that is never committed: the caller sees the regrown points while the
    // stored player stays as it was.
    settleRegrowth(*player);
    return player->tree;
}

void LocalServer::editPlayer(int uid, const std::function<void(JsonValue& tree)>& edit) {
    actAs(uid, [&edit](Call& call) { edit(call.player.tree); });
}

void LocalServer::actAs(int uid, const std::function<void(Call&)>& action) {
    withoutRefusal("act as the player", [&] {
        World world(m_parts->realm);
        Call call(world.player(uid), {});
        catchUp(call.player);
        action(call);
        world.commit();
    });
}

}  // namespace tarvo::server
