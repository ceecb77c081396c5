// What a reply and a table lookup cost must hardly depend on how much the player owns.
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Figure.h"

namespace tarvo::bench {
namespace {

// Of merges or lookups in one turn, which makes the turn long enough to show in milliseconds.
constexpr int kRepeats = 1000;
constexpr int kFew = 100;
constexpr int kMany = 10'000;

JsonValue generalRecord(int level) {
    JsonValue record;
    for (const char* key :
         {"sid", "level", "max_level", "exp", "evorank", "status", "atk", "def", "int", "hp"}) {
        record[key] = level;
    }
    return record;
}

// The delta of a merge: the player's coins, and one general sent whole.
template <int generals>
void mergeDeltas(benchmark::State& state) {
    JsonValue player;
    for (int uid = 0; uid < generals; ++uid) player["samurai"][stringForInt(uid)] = generalRecord(1);
    JsonValue delta;
    delta["user"]["coin"] = 500;
    delta["samurai"][stringForInt(generals / 2)] = generalRecord(2);

    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) DatModule::updateUserDataServer(player, delta);
    }
}

// A screenful of ids, spread over the whole table.
template <int rows>
void lookUpRows(benchmark::State& state) {
    StaticTable table;
    for (int id = 0; id < rows; ++id) table["base"]["base"].append(JsonObject{{"id", stringForInt(id)}});
    DatModule::genDictData(table, "id");

    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i)
            benchmark::DoNotOptimize(&getUnitByID(table, i % kFew * (rows / kFew)));
    }
}

const Figure kMerge({"1,000 deltas into 10,000 generals", mergeDeltas<kMany>},
                    {"into 100 generals", mergeDeltas<kFew>}, 2);
const Figure kLookup({"1,000 lookups in 10,000 rows", lookUpRows<kMany>}, {"in 100 rows", lookUpRows<kFew>},
                     4);

}  // namespace
}  // namespace tarvo::bench
