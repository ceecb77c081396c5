// The slow hashes of one request's secrets, worked out while the request holds no transaction, so that a
// password check holds up no other player.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace tarvo::server {

// How a secret is kept: only its slow hash, with the salt and the rounds that made it.
struct StoredSecret {
    std::string salt;
    int rounds;
    std::string hash;
};

// A request runs once for each hash that it needs: asked for one that it does not know yet, hashOf() throws
// Unhashed, the request's transaction is dropped, the hash is worked out with nothing held, and the request
// runs again from the start. The run that succeeds reads everything afresh in one transaction, so nothing it
// writes rests on a reading made before the hash.
class SecretHashes {
public:
    struct Unhashed {};

    std::string hashOf(std::string_view secret, std::string_view salt, int rounds);
    // For a new account: a salt drawn once for the request, the same in each of its runs.
    StoredSecret fresh(std::string_view secret, int rounds);

    // Works out the hash that the last run lacked; false when it lacked none.
    bool workOutMissing();

private:
    using Key = std::tuple<std::string, std::string, int>;  // secret, salt, rounds

    std::map<Key, std::string> m_known;
    std::optional<Key> m_missing;
    std::string m_freshSalt;
};

}  // namespace tarvo::server
