// The calls, forms and hooks that the files of server/services have registered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Form.h"
#include "base/JsonValue.h"

namespace tarvo::server {

class Call;
class LoginLookup;
class Player;
class SecretHashes;
class World;

// Empty when it is missing.
inline std::string fieldOf(const FormMap& fields, const std::string& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// A plain form post. Nothing about its sender has been checked, but for what its FormCheck has.
struct FormPost {
    World& world;
    SecretHashes& hashes;  // the slow ones, worked out between runs of the form
    std::string baseUrl;   // this server as the sender reached it, without a closing slash
    FormMap fields;
    JsonValue checked;  // what the form's check returned; null for a form without one

    std::string field(const std::string& name) const { return fieldOf(fields, name); }
};

// What a form checks before its turn of the world, with no world held: whatever it refuses costs the other
// players nothing. A form sees what it returned as FormPost::checked.
struct FormCheck {
    LoginLookup& logins;
    const FormMap& fields;

    std::string field(const std::string& name) const { return fieldOf(fields, name); }
};

struct Registry {
    // A handler returns the reply's "data", or refuses.
    std::map<std::string, JsonValue (*)(Call&)> calls;                  // by method
    std::map<std::string, JsonValue (*)(const FormPost&)> forms;        // by path
    std::map<std::string, JsonValue (*)(const FormCheck&)> formChecks;  // by path, for the forms with one
    // By path, for a form that names the account it is for before any login (a login names it, a sign-up the
    // one it makes): the field that names it. Such a form waits for its turn among that account's requests.
    std::map<std::string, std::string> claimedAccounts;

    std::vector<void (*)(World&)> onStart;       // each time the server starts
    std::vector<void (*)(Player&)> onNewPlayer;  // adds what the saved player that it was made from lacks
    std::vector<void (*)(Player&)> onNewDay;     // before the player's first call of a day
    std::vector<void (*)(Player&)> onLogin;      // in "player.init", before the tree is sent
};

Registry allServices();

}  // namespace tarvo::server
