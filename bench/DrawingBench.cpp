// Drawing a frame. It needs no display; SDL_VIDEODRIVER=x11 measures with the graphics card.
#include <SDL.h>
#include <fmt/core.h>

#include <array>

#include "base/Random.h"
#include "bench/Figure.h"
#include "bench/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandle.h"
#include "engine/render/TextPicture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvo::bench {
namespace {

constexpr int kSprites = 5000;
constexpr int kSpriteSide = 32;
constexpr int kLabels = 100;
constexpr Color kSpriteColor{200, 60, 40, 180};

// Both workloads that use the engine time this whole path: opening the frame, walking the node
// tree and closing it.
void drawFrame(Node& root) {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame({kWidth, kHeight}, {kWidth, kHeight});
    root.visit(renderer, {});
    renderer.endFrame();
}

// The generator starts from the given seed, so the same count and seed give the same places in
// each workload that asks for them.
std::vector<Point> scatter(int count, int seed) {
    Random random(seed);
    std::vector<Point> places(count);
    for (Point& place : places) place = {random.between(0, kWidth), random.between(0, kHeight)};
    return places;
}

// The sprites' centres in even and in odd frames.
std::array<std::vector<Point>, 2> spritePlaces() {
    // Two seeds give each sprite two unrelated places, so going from one frame to the next moves
    // the sprites.
    return {scatter(kSprites, 1), scatter(kSprites, 2)};
}

void drawSprites(benchmark::State& state) {
    const Window window;
    if (!Renderer::shared().useWindow(window.get())) return state.SkipWithError(SDL_GetError());
    auto* texture = create<Texture>(Image(kSpriteSide, kSpriteSide, kSpriteColor));
    auto* root = create<Node>();
    for (int i = 0; i < kSprites; ++i) root->addChild(create<Sprite>(texture));
    // This frame comes before the timed loop, so work done only on a first drawing stays out of
    // the figure.
    drawFrame(*root);

    const auto places = spritePlaces();
    std::size_t frame = 0;
    for (auto _ : state) {
        // Places are handed out in child order: the turns take set 0, 1, 0 and so on, and each set
        // holds one place for each of the 5,000 sprites.
        auto place = places[frame++ % 2].begin();
        for (Node* sprite : root->children()) sprite->setPosition(*place++);
        drawFrame(*root);
    }
}

// A sprite becomes two triangles of three vertices each, with two corners repeated, so 5,000
// sprites give 30,000 vertices.
std::vector<SDL_Vertex> verticesAt(const std::vector<Point>& places) {
    std::vector<SDL_Vertex> vertices;
    for (const Point place : places) {
        for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            // The scene counts y upwards and SDL counts it downwards, hence the subtraction from
            // the height. Taking the centre anchor from the corner puts the square around the
            // place: at x = 100 with a side of 32, it runs from 84 to 116.
            const Point at = Point{place.x, kHeight - place.y} + (corner - kAnchorCenter) * kSpriteSide;
            // White leaves the texture's own colour unchanged, and the corner doubles as the
            // texture coordinate, so the whole picture spans the square.
            vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
    }
    return vertices;
}

void drawVertices(benchmark::State& state) {
    const Window window;
    // Declared after the window, so it is destroyed before the window it draws to.
    const SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) return state.SkipWithError(SDL_GetError());
    // No handle owns this texture; SDL frees it together with its renderer.
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kSpriteSide, kSpriteSide);
    const Image image(kSpriteSide, kSpriteSide, kSpriteColor);
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), kSpriteSide * sizeof(Color));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    const auto places = spritePlaces();
    // Both vertex lists are built before the timing, so the reference pays only for clearing,
    // submitting and presenting.
    const std::array frames{verticesAt(places[0]), verticesAt(places[1])};
    const auto draw = [&](const std::vector<SDL_Vertex>& vertices) {
        SDL_RenderClear(renderer.get());
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
        SDL_RenderPresent(renderer.get());
    };
    // The second list goes first, because the timed loop begins with the first one: no two frames
    // in a row are the same.
    draw(frames[1]);
    std::size_t frame = 0;
    for (auto _ : state) draw(frames[frame++ % 2]);
}

// Every frame sets each label's text, as a countdown does: to a new one, or to the one that it has.
void drawLabels(benchmark::State& state, bool textsChange) {
    const Window window;
    if (!Renderer::shared().useWindow(window.get())) return state.SkipWithError(SDL_GetError());
    auto* root = create<Node>();
    for (const Point place : scatter(kLabels, 1)) {
        root->addChild(create<Label>());
        root->children().back()->setPosition(place);
    }
    const std::vector<Label*> labels = root->childrenOfType<Label>();
    int next = 0;
    const auto step = [&] {
        // Restarting at 0 gives each label the number it already has. Without the restart the
        // second frame runs from 100 to 199, so no text repeats.
        if (!textsChange) next = 0;
        for (Label* label : labels) label->setString(fmt::format("Stamina {}", next++));
        drawFrame(*root);
    };

    // The first texts are made here, untimed; an unchanged label has nothing new to rasterise
    // after this.
    step();
    for (auto _ : state) step();
    // The 100 labels show 100 different texts, so the count must stay at one rasterisation each,
    // however many turns ran.
    if (!textsChange && TextCache::shared().rasterised() != kLabels) {
        state.SkipWithError("an unchanged text was rasterised again");
    }
}

// The engine may add at most 15 percent to what SDL needs for the same triangles.
const Figure kMovingSprites({"a frame of 5,000 moving sprites", drawSprites},
                            {"SDL alone, the same vertices", drawVertices}, 1.15);
const Figure kUnchangedLabels({"a frame of 100 unchanged labels",
                               [](auto& state) { drawLabels(state, false); }},
                              {"the same with new texts", [](auto& state) { drawLabels(state, true); }}, 0.5);

}  // namespace
}  // namespace tarvo::bench
