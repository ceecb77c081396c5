/*
 * Starts the real game with a signed-in player, puts extra belongings into the client's data and
 * then drives its menu screens frame by frame. Stocking comes after the sign-in and before the
 * first software-drawn frame. The figure builders wrap such a hub in workloads that time opening a
 * screen against drawing it.
 */
#include "bench/Hub.h"

#include "Classes/GameApplication.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/TableView.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo::bench {

Hub::Hub(const Stocking& stock) {
    // Shared, so that only the first workload waits for the resource update.
    static const TempFolder home;
    options.home = home.path();
    options.playerFile = sourcePath("tests/players/veteran.json");
    options.language = "en";
    options.throwaway = true;
    start(createRef<GameApplication>());
    enter();
    stock(DatModule::sharedDatModule().userData);
    Renderer::shared().useMemory();
    frame();
}

// The server finds the player by the uid from the first login. The application is then started
// afresh and signs in again, and the memory renderer is chosen anew for it.
void Hub::stockServerToo(const Stocking& stock) {
    server().editPlayer(DatModule::sharedDatModule().loginData["data"]["player_data"]["uid"].asInt(), stock);
    start(createRef<GameApplication>());
    enter();
    Renderer::shared().useMemory();
    frame();
}

// At least one frame runs after the request, and more follow until the manager reports the screen
// as current.
void Hub::goTo(LAYER_ID screen) {
    GameManager& manager = GameManager::sharedGameManager();
    manager.turnToLayerInMainScene(screen);
    do frame();
    while (manager.getCurrentLayerID() != screen);
}

void Hub::keepScrolling(benchmark::State& state, std::string_view selector) {
    constexpr float kScrollStep = 30;
    auto* table = find<TableView>(selector);
    for (auto _ : state) {
        const float next = table->contentOffset().y + kScrollStep;
        // Past the end the list jumps back to its smallest offset, so scrolling can go on for any
        // number of turns. With a largest offset of 0, a table at -20 would reach 10 and jumps
        // instead.
        table->setContentOffset(next > table->maxOffset().y ? table->minOffset() : Point{0, next});
        frame();
    }
}

Figure opening(const std::string& name, LAYER_ID screen, const Stocking& stock) {
    // The screen and the stocking are captured by value, since the workload runs after this
    // function has returned.
    const auto openScreen = [screen, stock](benchmark::State& state) {
        Hub hub(stock);
        for (auto _ : state) {
            hub.goTo(screen);
            state.PauseTiming();
            // Going back is not timed, but it must happen, so that each turn opens the screen from
            // the main one.
            hub.goTo(LAYER_ID_MAIN);
            state.ResumeTiming();
        }
    };
    return {{"opening " + name, openScreen}, drawnFrameOf(screen, stock), kFramesToOpen};
}

Workload drawnFrameOf(LAYER_ID screen, const Stocking& stock) {
    const auto drawScreen = [screen, stock](benchmark::State& state) {
        Hub hub(stock);
        hub.goTo(screen);
        for (auto _ : state) hub.frame();
    };
    return {"a software-drawn frame of it", drawScreen};
}

}  // namespace tarvo::bench
