/*
 * Answers each question with one query on the players table and returns uids or counts, not
 * players. The ranking's order, by falling score and then rising uid, is written out in both
 * rankOf() and ranking(), and the two must stay alike.
 */
#include "server/store/Directory.h"

#include <algorithm>

#include "server/store/Database.h"

namespace tarvo::server {
namespace {

// Expects the uid as the query's first column.
std::optional<int> uidOf(const JsonValue& row) {
    if (row.isNull()) return std::nullopt;
    return row[0].asInt();
}

}  // namespace

// The empty name is the column's default, so it stands for no name and finds nobody.
std::optional<int> Directory::withName(std::string_view name) {
    return uidOf(
        m_database.first("SELECT uid FROM players WHERE name = ? COLLATE NOCASE AND name != ''", {name}));
}

std::optional<int> Directory::withInviteCode(std::string_view code) {
    return uidOf(m_database.first("SELECT uid FROM players WHERE code = ?", {code}));
}

int Directory::rankedCount() {
    return m_database.first("SELECT COUNT(*) FROM players WHERE score > 0").get(0).asInt();
}

int Directory::rankOf(int uid) {
    const int score = m_database.first("SELECT score FROM players WHERE uid = ?", {uid}).get(0).asInt();
    if (score <= 0) return 0;
    // Counts the player and those ahead: with scores 50 (uid 3), 50 (uid 7) and 40, uid 7 is at 2.
    // The first condition does not change the count but gives the index a range.
    return m_database
        .first("SELECT COUNT(*) FROM players WHERE score >= ?1 AND (score > ?1 OR uid <= ?2)", {score, uid})
        .get(0)
        .asInt();
}

// Rank 11 becomes offset 10. A negative count is raised to 0, since SQLite takes a negative LIMIT
// as no limit.
std::vector<int> Directory::ranking(int firstRank, int count) {
    std::vector<int> uids;
    for (const JsonValue& row :
         m_database.run("SELECT uid FROM players WHERE score > 0 ORDER BY score DESC, uid LIMIT ? OFFSET ?",
                        {std::max(count, 0), std::max(firstRank, 1) - 1})) {
        uids.push_back(row[0].asInt());
    }
    return uids;
}

}  // namespace tarvo::server
