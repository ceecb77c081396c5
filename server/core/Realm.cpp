#include "server/core/Realm.h"

#include <random>
#include <stdexcept>

namespace tarvo::server {
namespace {

std::string startingPlayerFile(const ServerOptions& options) {
    return options.playerFile.empty() ? options.package + "res_hd/newPlayer.json" : options.playerFile;
}

std::string storeFile(const ServerOptions& options) {
    const std::string folder = options.home + "/server";
    if (!makeFolders(folder)) throw std::runtime_error("cannot make the folder " + folder);
    return folder + "/tarvo.db";
}

}  // namespace

Realm::Realm(const ServerOptions& serverOptions, Registry registry)
    : options(serverOptions),
      services(std::move(registry)),
      startingPlayer(readJsonObject(startingPlayerFile(options))),
      database(storeFile(options), options.throwaway ? FileSync::Unsynced : FileSync::Synced),
      tables(options.package),
      dice(options.seed ? *options.seed : std::random_device()()) {}

}  // namespace tarvo::server
