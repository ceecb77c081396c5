/*
 * Turns shapes in world points into triangles in frame pixels and gathers them in one batch. The
 * batch goes to the device when the texture, the blend or the scissor changes, and when the frame
 * ends. beginFrame() has to come first, as it sets the view and the outermost scissor that all
 * drawing is measured against.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/render/Texture.h"

namespace tarvo {
namespace {

// Linear filtering skips pixels of a picture that is drawn at about half its size or less.
constexpr float kHalvingScale = 0.55F;
// Beyond this the neighbours in a sheet would run into each other.
constexpr int kMaxHalvings = 2;

float squaredLength(Point vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

// Both directions have to be small, because halving shrinks both. A source of 100 by 100 qualifies
// at 50 by 50, but not at 50 by 60.
bool isDrawnTooSmall(Point across, Point down, Size source) {
    const float width = source.width * kHalvingScale;
    const float height = source.height * kHalvingScale;
    return squaredLength(across) < width * width && squaredLength(down) < height * height;
}

// The same part of the halved texture, less the rim that it shares with its neighbours there.
Rect halvedSource(const Rect& source) {
    // Takes half a texel off each side. A 40 by 40 part at (20, 20) becomes 19 by 19 at (10.5,
    // 10.5). A part of 2 pixels or less shrinks to nothing at its centre.
    const Size size{std::max(source.size.width / 2 - 1, 0.0F), std::max(source.size.height / 2 - 1, 0.0F)};
    return {source.center() * 0.5F - size.center(), size};
}

// Compares the upright box around the shape, so a turned one may pass although it only comes near
// the clip; the device then cuts it.
bool misses(PixelBox clip, Point corner, Point across, Point down) {
    const Point middle = corner + (across + down) * 0.5F;
    const float reachX = (std::abs(across.x) + std::abs(down.x)) / 2;
    const float reachY = (std::abs(across.y) + std::abs(down.y)) / 2;
    // Written so that a position which is not a number misses too.
    return !(middle.x + reachX > static_cast<float>(clip.left) &&
             middle.x - reachX < static_cast<float>(clip.right) &&
             middle.y + reachY > static_cast<float>(clip.top) &&
             middle.y - reachY < static_cast<float>(clip.bottom));
}

// Held between the outer scissor's edges, so a nested scissor can never reach beyond the one
// around it.
int pixelEdge(float position, int low, int high) {
    return static_cast<int>(
        std::lround(std::fmin(std::fmax(position, static_cast<float>(low)), static_cast<float>(high))));
}

}  // namespace

bool Renderer::useWindow(SDL_Window* window) {
    // Assigning alone would make the new device while the old one still held the window.
    useNone();
    m_device = makeWindowDevice(window);
    return makesPixels();
}

void Renderer::useMemory() {
    m_device = makeMemoryDevice();
}

void Renderer::useNone() {
    m_device.reset();
}

void Renderer::beginFrame(Size frameSize, Size windowSize) {
    // World y points up and frame y down, hence the negative `d`. With a window 400 points high on
    // a frame of 800 pixels, y = 0 lands on 800 and y = 400 on 0.
    m_view = {.a = frameSize.width / windowSize.width,
              .d = -frameSize.height / windowSize.height,
              .ty = frameSize.height};
    const PixelBox frame{0, 0, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)};
    // Also drops any scissors left from the frame before.
    m_scissors.assign(1, frame);
    if (m_device) m_device->begin(frame.right, frame.bottom);
}

void Renderer::endFrame() {
    flush();
    // Otherwise the last texture would stay referenced between frames.
    m_batchTexture = nullptr;
    if (m_device) m_device->present();
}

Image Renderer::picture() const {
    return m_device ? m_device->picture() : Image{};
}

bool Renderer::shows(const Rect& rect) const {
    const Rect box = m_view.bounds(rect);
    return !misses(clip(), box.origin, {box.size.width, 0}, {0, box.size.height});
}

Affine Renderer::alignToPixels(const Affine& world) const {
    if (world.b != 0 || world.c != 0) return world;
    // Centring often ends on a half: the nudge keeps rounding errors from deciding which way those go.
    constexpr float kNudge = 0.51F;
    Affine aligned = world;
    // At 2 pixels per point, 10.3 is 20.6 pixels, goes to 21 and comes back as 10.5. The view's
    // own offset is left out, which makes no difference when the frame is a whole number of pixels
    // high.
    aligned.tx = std::floor(world.tx * m_view.a + kNudge) / m_view.a;
    aligned.ty = std::floor(world.ty * m_view.d + kNudge) / m_view.d;
    return aligned;
}

void Renderer::drawTexture(Texture& texture, const Rect& source, const Rect& target, const Affine& world,
                           const Paint& paint) {
    if (!m_device || paint.tint.a == 0 || target.empty()) return;
    const Affine toFrame = m_view * world;
    // The top left corner has the largest world y, and so the way down takes the negative height.
    const Point corner = toFrame.apply({target.minX(), target.maxY()});
    const Point across = Point{toFrame.a, toFrame.b} * target.size.width;
    const Point down = Point{toFrame.c, toFrame.d} * -target.size.height;
    // Done before the halving, so that a picture out of sight costs no smaller copy.
    if (misses(clip(), corner, across, down)) return;

    Texture* shown = &texture;
    Rect part = source;
    // A 400 pixel square drawn at 90 is halved twice: 90 is below 220, then below 109 for the
    // remaining part of 199.
    for (int level = 0; level < kMaxHalvings && isDrawnTooSmall(across, down, part.size); ++level) {
        shown = &shown->halved();
        part = halvedSource(part);
    }
    // Has to come before the vertices are added, or they would be drawn with the previous batch's
    // texture.
    useBatch(shown, paint.blend);

    // The part is by now in pixels of the halved texture, so it must be divided by that one's
    // size.
    const Size size = shown->size();
    const Point from{part.minX() / size.width, part.minY() / size.height};
    const Point to{part.maxX() / size.width, part.maxY() / size.height};
    const Vertex topLeft{corner, paint.tint, from};
    const Vertex topRight{corner + across, paint.tint, {to.x, from.y}};
    const Vertex bottomLeft{corner + down, paint.tint, {from.x, to.y}};
    const Vertex bottomRight{corner + across + down, paint.tint, to};
    m_batch.insert(m_batch.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Renderer::fillRect(const Rect& rect, Color color, const Affine& world) {
    const Point corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    fillPolygon(corners, color, world);
}

void Renderer::fillPolygon(std::span<const Point> corners, Color color, const Affine& world) {
    if (!m_device || color.a == 0) return;
    useBatch(nullptr, Blend::Normal);
    const Affine toFrame = m_view * world;
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, fewer than
    // three give none. It covers the shape exactly only if that is convex.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Point corner : {corners[0], corners[i - 1], corners[i]}) {
            m_batch.push_back({toFrame.apply(corner), color, {}});
        }
    }
}

void Renderer::pushScissor(const Rect& rect) {
    // What is already in the batch was drawn under the outer scissor and must be cut by that one.
    flush();
    const Rect box = m_view.bounds(rect);
    const PixelBox outer = clip();
    m_scissors.push_back(rect.empty() ? PixelBox{}
                                      : PixelBox{pixelEdge(box.minX(), outer.left, outer.right),
                                                 pixelEdge(box.minY(), outer.top, outer.bottom),
                                                 pixelEdge(box.maxX(), outer.left, outer.right),
                                                 pixelEdge(box.maxY(), outer.top, outer.bottom)});
}

void Renderer::popScissor() {
    flush();
    // The frame's own box is never popped, because clip() reads the last entry and needs one to be
    // there.
    if (Log::expect(m_scissors.size() > 1, "no scissor to pop")) m_scissors.pop_back();
}

void Renderer::useBatch(Texture* texture, Blend blend) {
    if (texture == m_batchTexture && blend == m_batchBlend) return;
    flush();
    m_batchTexture = texture;
    m_batchBlend = blend;
}

void Renderer::flush() {
    // The batch is filled only while there is a device, so none is checked for here; this relies
    // on the device being changed between frames only. Under an empty scissor the triangles are
    // simply dropped.
    if (!m_batch.empty() && !clip().empty()) m_device->draw(m_batch, m_batchTexture, m_batchBlend, clip());
    m_batch.clear();
}

}  // namespace tarvo
