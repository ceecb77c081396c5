// The generals screen's equipment panel must open as fast at a full bag as a frame of it takes to draw.
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"
#include "engine/input/TouchDispatcher.h"

namespace tarvo::bench {
namespace {

// The bag's bound.
constexpr std::size_t kStacks = 5'000;
constexpr int kFirstSpareUid = 100'000;

// Pieces of every kind of equipment, a stack each.
void arm(JsonValue& player) {
    std::vector<int> equipment;
    for (const JsonValue& item : getRows(&DatModule::itembase)) {
        if (item["type"].asString() == "7") equipment.push_back(item["id"].parseInt());
    }
    JsonValue& pack = player["pack"];
    for (std::size_t i = 0; pack.size() < kStacks; ++i) {
        pack[stringForInt(kFirstSpareUid + static_cast<int>(i))] =
            JsonObject{{"iid", equipment[i % equipment.size()]}, {"num", 1}, {"ie", 0}};
    }
}

Point iconOf(const Hub& hub) {
    const Node* icon = hub.find("#m_EquipIcon");
    return icon->toWorld(icon->size().center());
}

void tapAndDraw(Hub& hub, Point place) {
    TouchDispatcher& finger = TouchDispatcher::shared();
    finger.begin(place);
    finger.end(place);
    hub.frame();
}

// Each turn taps the icon and draws the frame that shows the panel; closing it again is not timed.
void openPanel(benchmark::State& state) {
    Hub hub(arm);
    hub.goTo(LAYER_ID_SAMURILIST);
    const Point icon = iconOf(hub);
    for (auto _ : state) {
        tapAndDraw(hub, icon);
        state.PauseTiming();
        if (!hub.isShown("UIEquipListItem")) return state.SkipWithError("the panel did not open");
        tapAndDraw(hub, icon);
        state.ResumeTiming();
    }
}

void drawPanel(benchmark::State& state) {
    Hub hub(arm);
    hub.goTo(LAYER_ID_SAMURILIST);
    tapAndDraw(hub, iconOf(hub));
    for (auto _ : state) hub.frame();
}

const Figure kOpenPanel({"opening the equipment panel with 5,000 stacks", openPanel},
                        {"a software-drawn frame of it", drawPanel}, kFramesToOpen);

}  // namespace
}  // namespace tarvo::bench
