/*
 * Captures what the renderer sends to its device during some frames, then times SDL alone drawing
 * the same triangles. A recording device copies each batch and keeps each texture's picture once,
 * under an index. Replaying uploads those pictures first and loops over the recorded frames, so
 * the game's own work is left out of the time.
 */
#include "bench/Replay.h"

#include <map>

#include "engine/render/SdlHandle.h"
#include "engine/render/Texture.h"

namespace tarvo::bench {
namespace {

class Recorder final : public RenderDevice {
public:
    explicit Recorder(RecordedFrames& recorded) : m_recorded(recorded) {}

    // Opens the frame that the following draws add to, so a draw must come after a begin.
    void begin(int /*width*/, int /*height*/) override { m_recorded.frames.emplace_back(); }

    void draw(std::span<const Vertex> triangles, Texture* texture, Blend blend, PixelBox clip) override {
        // The triangles are copied, as the span only views memory of the caller. An image of -1
        // marks a batch without a texture.
        m_recorded.frames.back().push_back(
            {texture ? imageOf(*texture) : -1, {triangles.begin(), triangles.end()}, blend, clip});
    }

    void present() override {}

private:
    int imageOf(Texture& texture) {
        // The index offered is the next free place in the image list: the first texture gets 0,
        // the second 1, and one seen before keeps its number and adds no picture.
        const auto [found, added] =
            m_indices.try_emplace(&texture, static_cast<int>(m_recorded.images.size()));
        if (added) m_recorded.images.push_back(texture.image());
        return found->second;
    }

    // Refers to the caller's object, which must outlive this device.
    RecordedFrames& m_recorded;
    std::map<const Texture*, int> m_indices;
};

using SdlTexture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

SdlTexture upload(SDL_Renderer* renderer, const Image& image) {
    SdlTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(Color)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

RecordedFrames record(int frames, const std::function<void()>& frame) {
    RecordedFrames recorded;
    Renderer::shared().useDevice(std::make_unique<Recorder>(recorded));
    for (int i = 0; i < frames; ++i) frame();
    // Takes the recorder out of use before the recording it refers to is returned.
    Renderer::shared().useNone();
    return recorded;
}

void replay(benchmark::State& state, const RecordedFrames& recorded) {
    const Window window;
    const SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) return state.SkipWithError(SDL_GetError());
    // This mode applies to batches without a texture; textured ones use the mode of their texture.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // Declared after the renderer, so the textures are destroyed before it; destroying the
    // renderer first would free them under their handles.
    std::vector<SdlTexture> textures;
    for (const Image& image : recorded.images) {
        // An empty picture still takes a place in the list, as a null handle, so that the recorded
        // indices keep matching. Batches that use it are passed over below.
        textures.push_back(image.pixels.empty() ? SdlTexture(nullptr) : upload(renderer.get(), image));
    }

    const auto draw = [&](const std::vector<Batch>& batches) {
        SDL_RenderClear(renderer.get());
        for (const Batch& batch : batches) {
            SDL_Texture* texture = nullptr;
            if (batch.image >= 0) {
                texture = textures[batch.image].get();
                if (!texture) continue;
                // Set for each batch, because the same texture may be drawn with both modes.
                SDL_SetTextureBlendMode(
                    texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            }
            const PixelBox& clip = batch.clip;
            // The recorded box has edges, SDL wants a size: left 10 and right 50 become a width of
            // 40.
            const SDL_Rect box{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
            SDL_RenderSetClipRect(renderer.get(), &box);
            constexpr int kStride = sizeof(Vertex);
            const Vertex& first = batch.triangles.front();
            // SDL reads positions, colours and texture coordinates in place, stepping one whole
            // vertex at a time, so nothing is converted within the timed loop.
            SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.texel.x,
                                  kStride, static_cast<int>(batch.triangles.size()), nullptr, 0, 0);
        }
        SDL_RenderPresent(renderer.get());
    };
    std::size_t frame = 0;
    // Starts over after the last frame: three frames play as 0, 1, 2, 0. There must be at least
    // one, or the remainder would divide by zero.
    for (auto _ : state) draw(recorded.frames[frame++ % recorded.frames.size()]);
}

}  // namespace tarvo::bench
