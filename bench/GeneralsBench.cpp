// The screens with a generals list must open and scroll as fast for a collector as for a beginner.
#include "Classes/GameApplication.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Figure.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/TableView.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"
#include "tools/drive/Driver.h"

namespace tarvo::bench {
namespace {

constexpr std::size_t kFew = 20;
constexpr std::size_t kMany = 500;
constexpr int kFirstSpareUid = 100'000;
constexpr float kScrollStep = 30;

// The veteran at the hub, with every frame drawn in software. The generals that he lacks are added on the
// client only.
class Hub : public drive::Driver {
public:
    explicit Hub(std::size_t generals) {
        // Shared, so that only the first workload waits for the resource update.
        static const TempFolder home;
        options.home = home.path();
        options.playerFile = sourcePath("tests/players/veteran.json");
        options.language = "en";
        options.throwaway = true;
        start(createRef<GameApplication>());
        enter();
        fillUpTo(generals);
        Renderer::shared().useMemory();
        frame();
    }

    // Up to the screen's first picture.
    void goTo(LAYER_ID screen) {
        GameManager& manager = GameManager::sharedGameManager();
        manager.turnToLayerInMainScene(screen);
        do frame();
        while (manager.getCurrentLayerID() != screen);
    }

private:
    static void fillUpTo(std::size_t count) {
        JsonValue& owned = DatModule::sharedDatModule().userData["samurai"];
        const JsonArray& roster = getRows(&DatModule::wjbase);
        JsonValue record = owned.asObject().begin()->second;
        record["status"] = 0;
        for (std::size_t i = owned.asObject().size(); i < count; ++i) {
            record["sid"] = roster[i % roster.size()]["id"].parseInt();
            owned[stringForInt(kFirstSpareUid + static_cast<int>(i))] = record;
        }
    }
};

template <LAYER_ID screen>
void openScreen(benchmark::State& state) {
    Hub hub(kMany);
    for (auto _ : state) {
        hub.goTo(screen);
        state.PauseTiming();
        hub.goTo(LAYER_ID_MAIN);
        state.ResumeTiming();
    }
}

template <LAYER_ID screen>
void drawScreen(benchmark::State& state) {
    Hub hub(kMany);
    hub.goTo(screen);
    for (auto _ : state) hub.frame();
}

template <std::size_t generals>
void scrollList(benchmark::State& state) {
    Hub hub(generals);
    hub.goTo(LAYER_ID_SAMURILIST);
    auto* table = hub.find<TableView>("SamuriList TableView");
    for (auto _ : state) {
        const float next = table->contentOffset().y + kScrollStep;
        table->setContentOffset(next > table->maxOffset().y ? table->minOffset() : Point{0, next});
        hub.frame();
    }
}

template <LAYER_ID screen>
Figure opening(const std::string& name) {
    return {{"opening " + name + " with 500 generals", openScreen<screen>},
            {"a software-drawn frame of it", drawScreen<screen>},
            5};
}

const Figure kOpenList = opening<LAYER_ID_SAMURILIST>("the list");
const Figure kScroll({"a scrolling frame with 500 generals", scrollList<kMany>},
                     {"with 20", scrollList<kFew>}, 1.5);

}  // namespace
}  // namespace tarvo::bench
