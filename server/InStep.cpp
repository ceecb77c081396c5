/*
 * Compares two data trees after excusing what may rightly differ. A copy of the client's tree is
 * first moved towards the server's values, and a recursive walk then lists what is left, one line
 * for each path.
 */
#include "server/LocalServer.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "server/core/Delta.h"
#include "server/rules/Energy.h"

namespace tarvo::server {
namespace {

void listDifferences(const JsonValue& client, const JsonValue& server, const std::string& path,
                     std::string& list) {
    if (client == server || (isNothing(client) && isNothing(server))) return;
    // An object facing nothing is still walked into, so that each member is listed by its own path
    // and not the object as a whole.
    if (!(client.isObject() || isNothing(client)) || !(server.isObject() || isNothing(server))) {
        list += fmt::format("{}: client {}, server {}\n", path, client.toCompact(), server.toCompact());
        return;
    }
    const std::string prefix = path.empty() ? path : path + '.';
    for (const auto& [key, value] : client.asObject())
        listDifferences(value, server[key], prefix + key, list);
    for (const auto& [key, value] : server.asObject()) {
        if (!client.asObject().contains(key)) listDifferences({}, value, prefix + key, list);
    }
}

// The client adds regrown points one by one and leaves their time alone, so it may be anywhere on its way.
void forgiveRegrowth(JsonValue& client, const JsonValue& server, const Energy& energy) {
    JsonValue settled = client;
    regrow(settled, energy, Clock::seconds());
    const int points = server[energy.value].asInt();
    // With 3 points at the client, 5 at the server and 6 after full regrowth, 3 < 5 <= 6 holds and
    // the client is given 5. With 7 at the server the difference stays and gets listed.
    if (client.get(energy.value).asInt() < points && points <= settled.get(energy.value).asInt()) {
        client[energy.value] = points;
    }
    client[energy.regrowTime] = server[energy.regrowTime];
}

}  // namespace

std::string outOfStep(const JsonValue& clientTree, const JsonValue& serverTree) {
    JsonValue client = clientTree;
    for (const Energy& energy : kEnergies) forgiveRegrowth(client["user"], serverTree["user"], energy);
    client["user"]["is_get_daily_bonus"] = serverTree["user"]["is_get_daily_bonus"];

    std::string list;
    listDifferences(client, serverTree, "", list);
    return list;
}

}  // namespace tarvo::server
