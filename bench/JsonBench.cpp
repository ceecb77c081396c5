// Reading the game's tables.
#include <fmt/core.h>
#include <simdjson.h>

#include "base/JsonValue.h"
#include "base/Random.h"
#include "bench/Figure.h"

namespace tarvo::bench {
namespace {

constexpr std::size_t kTableBytes = 2'000'000;

// Rows of texts, as the baker writes them.
std::string makeTable() {
    // A fixed seed makes the same table in each run.
    Random random(1);
    JsonValue table;
    JsonValue& rows = table["base"]["base"];
    // The size is summed row by row, with one byte for the comma after each, so the table ends
    // just past 2,000,000 bytes without being written out each time.
    for (std::size_t bytes = 0; bytes < kTableBytes;) {
        JsonValue row;
        const std::size_t id = rows.size();
        row["id"] = std::to_string(id);
        for (const char* column : {"name", "desc", "image"})
            row[column] = fmt::format("general_{}_{}", column, id);
        for (const char* column : {"rare", "area", "atk", "def", "hp", "skill", "cost", "max_level"}) {
            row[column] = std::to_string(random.between(1, 9999));
        }
        bytes += row.toCompact().size() + 1;
        rows.append(std::move(row));
    }
    return table.toCompact();
}

// Built on first use and then kept, so both workloads read the same text. Each asks for it before
// its loop, which keeps the building out of the timing.
const std::string& table() {
    static const std::string text = makeTable();
    return text;
}

void parseToValue(benchmark::State& state) {
    const std::string& text = table();
    std::optional<JsonValue> value;
    for (auto _ : state) {
        value = JsonValue::parse(text);
        // Checking and freeing the value are not timed. As it is emptied here, the next assignment
        // has no old table to destroy either.
        state.PauseTiming();
        if (!value) state.SkipWithError("the table was refused");
        value.reset();
        state.ResumeTiming();
    }
}

void parseBare(benchmark::State& state) {
    // simdjson reads a little beyond the end of its input, so it needs this padded copy.
    const simdjson::padded_string text(table());
    // One parser serves all turns and can reuse its buffers.
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(parser.parse(text).error());
}

const Figure kTable({"a 2 MB table becomes a JsonValue", parseToValue}, {"simdjson's bare parse", parseBare},
                    10);

}  // namespace
}  // namespace tarvo::bench
