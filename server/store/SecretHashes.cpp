/*
 * Looks up slow hashes by secret, salt and rounds, and notes one that is absent for
 * workOutMissing() to compute between runs.
 */
#include "server/store/SecretHashes.h"

#include "base/Crypto.h"

namespace tarvo::server {
namespace {

constexpr std::size_t kSaltSize = 16;

}  // namespace

std::string SecretHashes::hashOf(std::string_view secret, std::string_view salt, int rounds) {
    Key key{std::string(secret), std::string(salt), rounds};
    if (const auto found = m_known.find(key); found != m_known.end()) return found->second;
    m_missing = std::move(key);
    throw Unhashed{};
}

StoredSecret SecretHashes::fresh(std::string_view secret, int rounds) {
    // Kept from run to run: a new salt each time would make a new key, and its hash would never be
    // known.
    if (m_freshSalt.empty()) m_freshSalt = hexText(secureRandomBytes(kSaltSize));
    return {m_freshSalt, rounds, hashOf(secret, m_freshSalt, rounds)};
}

bool SecretHashes::workOutMissing() {
    if (!m_missing) return false;
    // These names refer into m_missing, so it is cleared only after the hash is stored.
    const auto& [secret, salt, rounds] = *m_missing;
    m_known[*m_missing] = slowHashText(secret, salt, rounds);
    m_missing.reset();
    return true;
}

}  // namespace tarvo::server
