// The screens with a generals list must open and scroll as fast for a collector as for a beginner.
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"

namespace tarvo::bench {
namespace {

constexpr std::size_t kFew = 20;
// The most that the merge lets a roster hold.
constexpr std::size_t kMany = DatModule::kMaxObjectMembers;
static_assert(kMany == 10'000, "the rows name it");
constexpr int kFirstSpareUid = 100'000;

template <std::size_t generals>
void collect(JsonValue& player) {
    JsonValue& owned = player["samurai"];
    const JsonArray& roster = getRows(&DatModule::wjbase);
    JsonValue record = owned.asObject().begin()->second;
    record["status"] = 0;
    for (std::size_t i = owned.asObject().size(); i < generals; ++i) {
        record["sid"] = roster[i % roster.size()]["id"].parseInt();
        owned[stringForInt(kFirstSpareUid + static_cast<int>(i))] = record;
    }
}

template <std::size_t generals>
void scrollList(benchmark::State& state) {
    Hub hub(collect<generals>);
    hub.goTo(LAYER_ID_SAMURILIST);
    hub.keepScrolling(state, "SamuriList TableView");
}

const Figure kOpenList = opening("the list with 10,000 generals", LAYER_ID_SAMURILIST, collect<kMany>);
const Figure kOpenFormation =
    opening("the formation editor with 10,000 generals", LAYER_ID_SAMURI_FORMATION, collect<kMany>);
const Figure kOpenMerge =
    opening("the merge screen with 10,000 generals", LAYER_ID_SAMURISYN, collect<kMany>);
const Figure kScroll({"a scrolling frame with 10,000 generals", scrollList<kMany>},
                     {"with 20", scrollList<kFew>}, 1.5);

}  // namespace
}  // namespace tarvo::bench
