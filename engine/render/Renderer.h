// Collects what the nodes draw, in world points, and sends it in batches to a window, to memory or nowhere.
#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/render/RenderDevice.h"

namespace tarvo {

class Renderer final : public Service<Renderer> {
public:
    // The host picks a side, and may change it between frames. A new renderer draws nowhere.
    // The window must outlive its use here. False when it cannot be drawn in.
    bool useWindow(SDL_Window* window);
    void useMemory();
    void useNone();
    // Any other device, such as one that records what it is given.
    void useDevice(std::unique_ptr<RenderDevice> device) { m_device = std::move(device); }
    bool makesPixels() const { return m_device != nullptr; }

    // `windowSize` points are spread over `frameSize` pixels.
    void beginFrame(Size frameSize, Size windowSize);
    void endFrame();
    // The last frame drawn in memory.
    Image picture() const;
    float pixelsPerPoint() const { return m_view.a; }
    // Whether any of this world rectangle lies inside the frame and the scissor.
    bool shows(const Rect& rect) const;
    // Moves an upright transform by less than a pixel, so that its origin lies between pixels.
    Affine alignToPixels(const Affine& world) const;

    // `source` is in the texture's pixels from its top left corner; `target` is in the space of `world`.
    void drawTexture(Texture& texture, const Rect& source, const Rect& target, const Affine& world,
                     const Paint& paint);
    void fillRect(const Rect& rect, Color color, const Affine& world = {});
    // The corners of a convex polygon, in either order.
    void fillPolygon(std::span<const Point> corners, Color color, const Affine& world = {});

    // Until the matching pop, draws only inside this world rectangle and those pushed before it.
    void pushScissor(const Rect& rect);
    void popScissor();

private:
    PixelBox clip() const { return m_scissors.back(); }
    void useBatch(Texture* texture, Blend blend);
    void flush();

    std::unique_ptr<RenderDevice> m_device;
    Affine m_view;
    std::vector<PixelBox> m_scissors{1};
    std::vector<Vertex> m_batch;
    Ref<Texture> m_batchTexture;
    Blend m_batchBlend = Blend::Normal;
};

}  // namespace tarvo
