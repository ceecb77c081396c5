// The reward box must open and give out an entry as fast at the most that the server keeps in it as the
// generals list does with 10,000 generals.
#include <utility>

#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"
#include "engine/input/TouchDispatcher.h"

namespace tarvo::bench {
namespace {

// What the server keeps, with the gifts that come unasked.
constexpr int kEntries = 8'000;
constexpr int kFirstKey = 100'000;
// A claim is answered in a frame or two; more means it was lost.
constexpr int kFramesToAnswer = 60;

// Items of every kind that a claim puts on a stack the bag already has, or in the purse, so that the
// claims of a long run never meet a full bag.
void fill(JsonValue& player) {
    std::vector<int> kept;
    for (const JsonValue& item : getRows(&DatModule::itembase)) {
        const std::string type = item["type"].asString();
        if (type != "7" && type != "9") kept.push_back(item["id"].parseInt());
    }
    JsonObject box;
    for (int i = 0; i < kEntries; ++i) {
        box[stringForInt(kFirstKey + i)] =
            JsonObject{{"iid", kept[static_cast<std::size_t>(i) % kept.size()]}, {"num", 1 + i % 9}};
    }
    player["tmppack"] = std::move(box);
}

std::size_t entriesShown() {
    return DatModule::sharedDatModule().userData["tmppack"].size();
}

// Each turn taps the first entry's button and runs the frames up to the one that shows it gone.
void claim(benchmark::State& state) {
    Hub hub([](JsonValue&) {});
    hub.stockServerToo(fill);
    hub.goTo(LAYER_ID_REWARDBOX);
    // Once the screen has come to rest, the next entry moves up into the place of the one taken.
    const Node* button = hub.find("#m_RewardListPane ControlButton");
    Point middle;
    for (int frames = 0; frames < kFramesToAnswer; ++frames) {
        const Point before = std::exchange(middle, button->toWorld(button->size().center()));
        if (frames > 0 && before == middle) break;
        hub.frame();
    }
    TouchDispatcher& finger = TouchDispatcher::shared();
    for (auto _ : state) {
        const std::size_t before = entriesShown();
        finger.begin(middle);
        finger.end(middle);
        for (int frames = 0; entriesShown() == before; ++frames) {
            if (frames == kFramesToAnswer) return state.SkipWithError("a claim was not answered");
            hub.frame();
        }
    }
}

const Figure kOpenBox = opening("the reward box with 8,000 entries", LAYER_ID_REWARDBOX, fill);
const Figure kClaim({"a claim from the reward box with 8,000 entries", claim},
                    drawnFrameOf(LAYER_ID_REWARDBOX, fill), kFramesToOpen);

}  // namespace
}  // namespace tarvo::bench
