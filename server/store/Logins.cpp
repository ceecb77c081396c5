/*
 * Checks accounts and keeps track of open logins. authenticate() turns a name and a secret into a
 * uid, open() makes a random key for a uid, and find() leads from that key back to the login. The
 * key itself leaves only as the return value of open(); the table holds its hash, by which later
 * lookups go. save() then writes back what the login has been sent.
 */
#include "server/store/Logins.h"

#include "base/Crypto.h"
#include "server/store/Database.h"

namespace tarvo::server {
namespace {

constexpr std::size_t kKeySize = 24;
// Counted per player and kind, so tokens do not push out sessions.
constexpr int kLoginsKept = 4;

std::string_view nameOf(AccountKind kind) {
    return kind == AccountKind::Password ? "password" : "channel";
}

std::string_view nameOf(LoginKind kind) {
    return kind == LoginKind::Token ? "token" : "session";
}

}  // namespace

bool Logins::hasAccount(AccountKind kind, std::string_view name) {
    return !m_database.run("SELECT 1 FROM accounts WHERE kind = ? AND name = ?", {nameOf(kind), name})
                .empty();
}

// Kind and name are the primary key, so adding an account that exists throws.
void Logins::addAccount(AccountKind kind, std::string_view name, const StoredSecret& secret, int uid) {
    m_database.run("INSERT INTO accounts (kind, name, uid, salt, rounds, hash) VALUES (?, ?, ?, ?, ?, ?)",
                   {nameOf(kind), name, uid, secret.salt, secret.rounds, secret.hash});
}

std::optional<int> Logins::authenticate(AccountKind kind, std::string_view name, std::string_view secret,
                                        SecretHashes& hashes) {
    const JsonValue row = m_database.first(
        "SELECT uid, salt, rounds, hash FROM accounts WHERE kind = ? AND name = ?", {nameOf(kind), name});
    if (row.isNull()) return std::nullopt;
    // Uses the salt and rounds stored with the account, so accounts made with another number of
    // rounds still work. An unknown name has returned before this and asks for no hash.
    const std::string hash = hashes.hashOf(secret, row[1].asString(), row[2].asInt());
    if (!secretsEqual(hash, row[3].asString())) return std::nullopt;
    return row[0].asInt();
}

std::string Logins::open(LoginKind kind, int uid) {
    std::string key = hexText(secureRandomBytes(kKeySize));
    // A new login starts after the latest broadcast and is not sent older ones. MAX gives a row
    // even for an empty table, and IFNULL turns its NULL into 0.
    m_database.run(
        "INSERT INTO logins (kind, hash, uid, heard) SELECT ?, ?, ?, IFNULL(MAX(id), 0) FROM broadcasts",
        {nameOf(kind), hashOf(key), uid});
    // Runs after the insert, so the new login is among those kept: of ids 1 to 5, 1 goes. SQLite
    // allows OFFSET only after a LIMIT, and -1 means none.
    m_database.run(
        "DELETE FROM logins WHERE id IN"
        " (SELECT id FROM logins WHERE uid = ? AND kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {uid, nameOf(kind), kLoginsKept});
    return key;
}

// The kind is part of the search, so a token's key does not pass for a session's. "told" is null
// until the first save().
std::optional<Login> Logins::find(LoginKind kind, std::string_view key) {
    const JsonValue row = m_database.first(
        "SELECT id, uid, heard, told FROM logins WHERE hash = ? AND kind = ?", {hashOf(key), nameOf(kind)});
    if (row.isNull()) return std::nullopt;
    return Login{row[0].asInt(), row[1].asInt(), row[2].asInt(), storedJson(row[3])};
}

// Takes the hash as it is; hashing it once more would match nothing.
std::optional<int> Logins::uidOf(LoginKind kind, std::string_view keyHash) {
    const JsonValue row =
        m_database.first("SELECT uid FROM logins WHERE hash = ? AND kind = ?", {keyHash, nameOf(kind)});
    if (row.isNull()) return std::nullopt;
    return row[0].asInt();
}

std::string Logins::hashOf(std::string_view key) {
    return sha256Text(key);
}

// A login that open() has since deleted matches no row, and nothing is written or reported.
void Logins::save(const Login& login) {
    m_database.run("UPDATE logins SET heard = ?, told = ? WHERE id = ?",
                   {login.heard, login.told.toCompact(), login.id});
}

}  // namespace tarvo::server
