// What the renderer hands its device in a few frames of the game, and SDL drawing it again without the game.
#pragma once

#include <functional>
#include <vector>

#include "bench/Figure.h"
#include "bench/Window.h"
#include "engine/render/RenderDevice.h"

namespace tarvo::bench {

struct Batch {
    int image = -1;  // into RecordedFrames::images; -1 fills with the vertices' colour
    std::vector<Vertex> triangles;
    Blend blend = Blend::Normal;
    PixelBox clip;
};

struct RecordedFrames {
    std::vector<Image> images;
    std::vector<std::vector<Batch>> frames;
};

// Runs `frame` that many times with a recorder as the renderer's device.
RecordedFrames record(int frames, const std::function<void()>& frame);
// Each iteration draws the next recorded frame through SDL's renderer, as the window device does.
void replay(benchmark::State& state, const RecordedFrames& recorded);

// A frame of the game drawn in a window against SDL drawing the same vertices by itself. The game is a
// driver that is ready to play once made.
template <class Game>
Figure againstSdlAlone(const std::string& name) {
    constexpr int kRecordedFrames = 30;
    constexpr double kLimit = 1.15;
    const auto drawGame = [](benchmark::State& state) {
        Game game;
        const Window window;
        if (!Renderer::shared().useWindow(window.get())) return state.SkipWithError(SDL_GetError());
        game.frame();
        for (auto _ : state) game.frame();
    };
    const auto drawAlone = [](benchmark::State& state) {
        RecordedFrames recorded;
        {
            Game game;
            recorded = record(kRecordedFrames, [&game] { game.frame(); });
        }
        replay(state, recorded);
    };
    return {{name, drawGame}, {"SDL alone, the same vertices", drawAlone}, kLimit};
}

}  // namespace tarvo::bench
