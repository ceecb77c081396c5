// What a server is started with: where it keeps its store, what it listens on and how new accounts begin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvo::server {

struct ServerOptions {
    std::string home;     // the store lies in its folder "server"
    std::string package;  // the baked package, with a closing slash
    int port = 0;         // 0 picks a free one
    std::optional<std::uint64_t> seed;
    std::string playerFile;  // new accounts start as this saved player
    bool noChannel = false;  // reject the channel's login
    // For tests: cheap password hashes, and commits that do not wait for the disk.
    bool throwaway = false;
    // Rounds of the hash of a new account's secret, for a test that needs other than the default.
    std::optional<int> hashRounds;
};

}  // namespace tarvo::server
