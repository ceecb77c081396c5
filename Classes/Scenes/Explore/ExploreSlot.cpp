/*
 * Joins each slot's record with the table row for its type and current level, giving the values
 * that the cells show. Nothing is cached: explorationEnd builds the join again, and both functions
 * work from their arguments alone.
 */
#include "Classes/Scenes/Explore/ExploreSlot.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr int kSlotCount = 3;

// The row must already match the record's type and level. The end is the start plus the row's
// duration: 1000 and 600 give 1600. Tries left are the row's number less the record's, so 5 and 2
// give 3.
ExploreSlot join(int type, const JsonValue& record, const JsonValue& row) {
    return {.type = type,
            .status = record["status"].asInt(),
            .level = record["level"].asInt(),
            .triesLeft = row["times"].parseInt() - record["times"].asInt(),
            .seconds = row["countdown"].parseInt(),
            .endTime = record["explore_time"].asInt() + row["countdown"].parseInt(),
            .nameKey = row["name"].asString(),
            .descKey = row["desc"].asString(),
            .background = row["background"].asString()};
}

bool isAnySlotExploring(const JsonValue& records) {
    return std::ranges::any_of(records.asObject(), [](const auto& entry) {
        return entry.second["status"] == ExploreSlot::kExploring;
    });
}

}  // namespace

std::vector<ExploreSlot> exploreSlots(const JsonValue& records, const JsonArray& rows) {
    std::vector<ExploreSlot> slots;
    for (int type = 1; type <= kSlotCount; ++type) {
        const JsonValue& record = records[std::to_string(type)];
        const auto row = std::ranges::find_if(rows, [&](const JsonValue& candidate) {
            // Matching the level as well lets a slot's name, duration and tries change with its
            // level.
            return candidate["type"].parseInt() == type &&
                   candidate["level"].parseInt() == record["level"].asInt();
        });
        if (row != rows.end()) slots.push_back(join(type, record, *row));
    }
    return slots;
}

std::optional<int> explorationEnd(const JsonValue& records, const JsonArray& rows) {
    if (!isAnySlotExploring(records)) return std::nullopt;
    int end = 0;
    for (const ExploreSlot& slot : exploreSlots(records, rows)) {
        if (slot.status == ExploreSlot::kExploring) end = slot.endTime;
    }
    return end;
}

}  // namespace tarvo
