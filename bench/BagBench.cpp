// The bag must open as fast for a hoarder as for a beginner.
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"

namespace tarvo::bench {
namespace {

constexpr std::size_t kSome = 300;
// The bag's bound.
constexpr std::size_t kFull = 5'000;
constexpr int kFirstSpareUid = 100'000;

template <std::size_t stacks>
void hoard(JsonValue& player) {
    JsonValue& pack = player["pack"];
    const JsonArray& items = getRows(&DatModule::itembase);
    for (std::size_t i = pack.size(); i < stacks; ++i) {
        pack[stringForInt(kFirstSpareUid + static_cast<int>(i))] =
            JsonObject{{"iid", items[i % items.size()]["id"].parseInt()}, {"num", 1}, {"ie", 0}};
    }
}

const Figure kOpenBag = opening("the bag with 300 stacks", LAYER_ID_PROP, hoard<kSome>);
const Figure kOpenFullBag = opening("the bag with 5,000 stacks", LAYER_ID_PROP, hoard<kFull>);

}  // namespace
}  // namespace tarvo::bench
