// The router, the account server and the game server, on one loopback port and threads of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/JsonValue.h"
#include "server/core/ServerOptions.h"

namespace tarvo::server {

class Call;

class LocalServer {
public:
    // Listens once it returns. Throws std::runtime_error with the reason when it cannot.
    explicit LocalServer(const ServerOptions& options);
    // Finishes the requests in progress.
    ~LocalServer();

    int port() const;
    std::string routerUrl() const;

    // The player's data as an up-to-date client holds it, with regrowth settled; null for an unknown uid.
    JsonValue playerTree(int uid);
    // Changes a stored player; the client learns of it with its next reply.
    void editPlayer(int uid, const std::function<void(JsonValue& tree)>& edit);
    // Runs game rules as that player, in one transaction as a call does.
    void actAs(int uid, const std::function<void(Call&)>& action);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Where a client's data differs from the server's in more than null members, regrowth and the daily-bonus
// flag, as "path: client value, server value"; empty when the two are in step.
std::string outOfStep(const JsonValue& clientTree, const JsonValue& serverTree);

}  // namespace tarvo::server
