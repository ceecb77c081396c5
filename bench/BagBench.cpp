// The bag must open as fast for a hoarder as for a beginner.
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"

namespace tarvo::bench {
namespace {

constexpr std::size_t kStacks = 300;
constexpr int kFirstSpareUid = 100'000;

void hoard(JsonValue& player) {
    JsonValue& pack = player["pack"];
    const JsonArray& items = getRows(&DatModule::itembase);
    for (std::size_t i = pack.size(); i < kStacks; ++i) {
        pack[stringForInt(kFirstSpareUid + static_cast<int>(i))] =
            JsonObject{{"iid", items[i % items.size()]["id"].parseInt()}, {"num", 1}, {"ie", 0}};
    }
}

const Figure kOpenBag = opening("the bag with 300 stacks", LAYER_ID_PROP, hoard);

}  // namespace
}  // namespace tarvo::bench
