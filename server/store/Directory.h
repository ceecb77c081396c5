// Finds players by name, invite code and arena score, through indexes and without loading them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tarvo::server {

class Database;

// The ranking holds the players whose score is above 0: the highest first, and of equals the oldest.
class Directory {
public:
    explicit Directory(Database& database) : m_database(database) {}

    // Ignores the case of ASCII letters.
    std::optional<int> withName(std::string_view name);
    std::optional<int> withInviteCode(std::string_view code);

    int rankedCount();
    // From 1; 0 for a player who is not ranked.
    int rankOf(int uid);
    // The uids of up to count places, from that rank on.
    std::vector<int> ranking(int firstRank, int count);

private:
    Database& m_database;
};

}  // namespace tarvo::server
