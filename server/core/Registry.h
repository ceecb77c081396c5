// The calls, forms and hooks that the files of server/services have registered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo::server {

class Call;
class Player;
class SecretHashes;
class World;

// A plain form post. Nothing about its sender has been checked.
struct FormPost {
    World& world;
    SecretHashes& hashes;  // the slow ones, worked out between runs of the form
    std::string baseUrl;   // this server as the sender reached it, without a closing slash
    std::map<std::string, std::string> fields;

    // Empty when it is missing.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct Registry {
    // A handler returns the reply's "data", or refuses.
    std::map<std::string, JsonValue (*)(Call&)> calls;            // by method
    std::map<std::string, JsonValue (*)(const FormPost&)> forms;  // by path

    std::vector<void (*)(World&)> onStart;       // each time the server starts
    std::vector<void (*)(Player&)> onNewPlayer;  // adds what the saved player that it was made from lacks
    std::vector<void (*)(Player&)> onNewDay;     // before the player's first call of a day
    std::vector<void (*)(Player&)> onLogin;      // in "player.init", before the tree is sent
};

Registry allServices();

}  // namespace tarvo::server
