/*
 * Builds what the server keeps: reads the starting player, makes the store's folder, and opens the
 * store twice, for the world and for login lookups. If the folder cannot be made, the constructor
 * throws.
 */
#include "server/core/Realm.h"

#include <random>
#include <stdexcept>

namespace tarvo::server {
namespace {

// Joined without a slash, so the package path has to end in one.
std::string startingPlayerFile(const ServerOptions& options) {
    return options.playerFile.empty() ? options.package + "res_hd/newPlayer.json" : options.playerFile;
}

std::string storeFile(const ServerOptions& options) {
    const std::string folder = options.home + "/server";
    if (!makeFolders(folder)) throw std::runtime_error("cannot make the folder " + folder);
    return folder + "/tarvo.db";
}

FileSync syncOf(const ServerOptions& options) {
    return options.throwaway ? FileSync::Unsynced : FileSync::Synced;
}

}  // namespace

LoginLookup::LoginLookup(const std::string& path, FileSync sync) : m_database(path, sync) {}

std::optional<int> LoginLookup::uidOf(LoginKind kind, std::string_view key) {
    const std::string hash = Logins::hashOf(key);
    const std::lock_guard hold(m_mutex);
    return Logins(m_database).uidOf(kind, hash);
}

// The initializers read the member options and not the argument, so it has to stay declared before
// the others. A seed of 0 still counts as given; random_device is asked only without one.
Realm::Realm(const ServerOptions& serverOptions, Registry registry)
    : options(serverOptions),
      services(std::move(registry)),
      startingPlayer(readJsonObject(startingPlayerFile(options))),
      database(storeFile(options), syncOf(options)),
      tables(options.package),
      dice(options.seed ? *options.seed : std::random_device()()),
      logins(storeFile(options), syncOf(options)) {}

}  // namespace tarvo::server
