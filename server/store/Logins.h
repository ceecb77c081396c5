// Accounts, and the tokens and sessions of their logins. Only hashes of secrets are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonValue.h"
#include "server/store/SecretHashes.h"

namespace tarvo::server {

class Database;

enum class AccountKind { Password, Channel };
// The account server hands out a token, which the game server trades for a session.
enum class LoginKind { Token, Session };

struct Login {
    int id;
    int uid;
    int heard;       // the last broadcast that this login was sent
    JsonValue told;  // the player's tree as this login was last told
};

class Logins {
public:
    explicit Logins(Database& database) : m_database(database) {}

    bool hasAccount(AccountKind kind, std::string_view name);
    void addAccount(AccountKind kind, std::string_view name, const StoredSecret& secret, int uid);
    // The account's uid; nothing for an unknown name or a wrong secret. Throws SecretHashes::Unhashed until
    // the hash of the secret with the account's salt is known.
    std::optional<int> authenticate(AccountKind kind, std::string_view name, std::string_view secret,
                                    SecretHashes& hashes);

    // Returns the new login's key. A player keeps only the latest few logins.
    std::string open(LoginKind kind, int uid);
    std::optional<Login> find(LoginKind kind, std::string_view key);
    // The player of the login whose key has that hash, which is what the store keeps.
    std::optional<int> uidOf(LoginKind kind, std::string_view keyHash);
    static std::string hashOf(std::string_view key);
    void save(const Login& login);

private:
    Database& m_database;
};

}  // namespace tarvo::server
