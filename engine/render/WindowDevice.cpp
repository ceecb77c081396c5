// Draws in a window through SDL's renderer, which uses the graphics card where there is one.
#include <SDL.h>

#include "base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace tarvo {
namespace {

// Pixels and vertex colours are handed to SDL as they lie in memory, so the two types must match
// in size.
static_assert(sizeof(Color) == sizeof(SDL_Color));

// An SDL renderer destroys its textures with itself, which may happen before their owners end.
class Upload final : public Texture::DeviceCopy {
public:
    // With an empty image, or when SDL fails, the texture stays null. The object still counts as
    // the device copy, so the upload is not tried again at every draw.
    Upload(const std::shared_ptr<SDL_Renderer>& renderer, const Image& image) : m_renderer(renderer) {
        if (image.pixels.empty()) return;
        m_texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      image.width, image.height);
        if (!m_texture) {
            Log::error("cannot make a texture: {}", SDL_GetError());
            return;
        }
        SDL_UpdateTexture(m_texture, nullptr, image.pixels.data(),
                          image.width * static_cast<int>(sizeof(Color)));
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
    }

    ~Upload() override {
        if (m_texture && !isLost()) SDL_DestroyTexture(m_texture);
    }

    bool isLost() const { return m_renderer.expired(); }
    SDL_Texture* texture() const { return m_texture; }

private:
    // Weak, so that a texture kept after the device does not keep the renderer alive.
    std::weak_ptr<SDL_Renderer> m_renderer;
    SDL_Texture* m_texture = nullptr;
};

class WindowDevice final : public RenderDevice {
public:
    explicit WindowDevice(SDL_Renderer* renderer) : m_renderer(renderer, SDL_DestroyRenderer) {
        // Triangles without a texture are drawn with this mode; the others use the mode set on
        // their texture.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // The colour that begin() clears the window to.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    }

    // SDL clears the whole target whatever the clip box, so the one left by the last draw does no
    // harm.
    void begin(int /*width*/, int /*height*/) override { SDL_RenderClear(m_renderer.get()); }

    void draw(std::span<const Vertex> triangles, Texture* texture, Blend blend, PixelBox clip) override {
        SDL_Texture* uploaded = nullptr;
        if (texture) {
            uploaded = upload(*texture);
            // Passing null on would fill the triangles with their plain colours instead of drawing
            // nothing.
            if (!uploaded) return;
            SDL_SetTextureBlendMode(uploaded,
                                    blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
        const SDL_Rect box{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
        SDL_RenderSetClipRect(m_renderer.get(), &box);

        constexpr int kStride = sizeof(Vertex);
        // There must be at least one vertex. SDL reads positions, colours and texels in place,
        // stepping from vertex to vertex by the stride; without indices, every three in a row make
        // a triangle.
        const Vertex& first = triangles.front();
        SDL_RenderGeometryRaw(m_renderer.get(), uploaded, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.texel.x,
                              kStride, static_cast<int>(triangles.size()), nullptr, 0, 0);
    }

    void present() override { SDL_RenderPresent(m_renderer.get()); }

private:
    SDL_Texture* upload(Texture& texture) {
        const auto* copy = static_cast<const Upload*>(texture.deviceCopy());
        // A copy whose renderer is gone is replaced: image() makes the pixels anew if they were
        // dropped, and setDeviceCopy() drops them again once they are uploaded. The cast relies on
        // the copy being an Upload.
        if (!copy || copy->isLost())
            texture.setDeviceCopy(std::make_unique<Upload>(m_renderer, texture.image()));
        return static_cast<const Upload*>(texture.deviceCopy())->texture();
    }

    std::shared_ptr<SDL_Renderer> m_renderer;
};

}  // namespace

std::unique_ptr<RenderDevice> makeWindowDevice(SDL_Window* window) {
    // With this flag present() waits for the screen's refresh. The index -1 takes the first driver
    // that supports it.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer) return std::make_unique<WindowDevice>(renderer);
    Log::error("cannot draw in the window: {}", SDL_GetError());
    return nullptr;
}

}  // namespace tarvo
