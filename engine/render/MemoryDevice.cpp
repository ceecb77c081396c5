// Draws into a picture by a graphics card's rules, so that a screenshot shows what the window would.
// SDL's own software renderer does not filter, which makes everything scaled or turned look ragged.
#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace tarvo {
namespace {

constexpr int kWeightBits = 8;
constexpr int kFullWeight = 1 << kWeightBits;

// The two neighbouring texels of a row or column that a position lies between, and the second one's weight.
struct TexelPair {
    // A texel's centre lies half a texel in from its edge, hence the 0.5. Among 4 texels, position
    // 1.75 becomes 1.25, or 320 in 256ths: first 1, second 2, weight 64, so a quarter of the
    // second is mixed in. Position 4 is held at 3, where both are the last texel and the weight is
    // 0.
    TexelPair(float position, int count) {
        // With zero as the first argument, std::max also turns a position that is not a number
        // into 0.
        const float inside = std::min(std::max(0.0F, position - 0.5F), static_cast<float>(count - 1));
        const int fixed = static_cast<int>(inside * kFullWeight + 0.5F);
        first = fixed >> kWeightBits;
        second = std::min(first + 1, count - 1);
        weight = fixed & (kFullWeight - 1);
    }

    int first;
    int second;
    int weight;
};

Color mix(Color from, Color to, int weight) {
    if (weight == 0) return from;
    const auto channel = [weight](int a, int b) {
        return static_cast<std::uint8_t>((a * (kFullWeight - weight) + b * weight + kFullWeight / 2) >>
                                         kWeightBits);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color sample(const Image& image, Point texel) {
    const TexelPair x(texel.x * static_cast<float>(image.width), image.width);
    const TexelPair y(texel.y * static_cast<float>(image.height), image.height);
    const auto row = [&](int index) {
        return mix(image.at(x.first, index), image.at(x.second, index), x.weight);
    };
    // A weight of 0 would leave the first row unchanged, so the second is not computed.
    return y.weight == 0 ? row(y.first) : mix(row(y.first), row(y.second), y.weight);
}

void layOver(Color& ground, Color color, Blend blend) {
    // Additive keeps the whole ground and adds to it, which is why the sum is capped. For a ground
    // of 100 under a colour of 200 with alpha 51, Normal gives 120 and Additive 140.
    const int kept = blend == Blend::Additive ? 255 : 255 - color.a;
    const auto channel = [&](int below, int above) {
        return static_cast<std::uint8_t>(std::min((below * kept + above * color.a + 127) / 255, 255));
    };
    ground = {channel(ground.r, color.r), channel(ground.g, color.g), channel(ground.b, color.b)};
}

// The first pixel whose centre lies at or beyond the edge. Shapes that share an edge so share no pixel.
int firstPixel(float edge, int low, int high) {
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Used as an end, the result is the
    // first pixel left out. An edge that is not a number becomes `low`, because fmax ignores it,
    // so the cast stays defined.
    return static_cast<int>(
        std::fmin(std::fmax(std::ceil(edge - 0.5F), static_cast<float>(low)), static_cast<float>(high)));
}

// The two points must differ in height. The row loop in fill() sees to that, as each centre it
// visits lies between the ends of the side it asks about.
float crossing(Point from, Point to, float y) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

class MemoryDevice final : public RenderDevice {
public:
    void begin(int width, int height) override { m_frame = Image(width, height, kBlack); }

    void draw(std::span<const Vertex> triangles, Texture* texture, Blend blend, PixelBox clip) override {
        const Image* image = texture ? &texture->image() : nullptr;
        // Sampling needs at least one texel to clamp to.
        if (image && image->pixels.empty()) return;
        // One or two vertices left over at the end are ignored.
        for (std::size_t i = 2; i < triangles.size(); i += 3) {
            fill(triangles[i - 2], triangles[i - 1], triangles[i], image, blend, clip);
        }
    }

    void present() override {}
    Image picture() const override { return m_frame; }

private:
    // Pixels are written without a bounds check, so the clip must lie inside the frame. Renderer
    // starts from the frame's own box and cuts every further scissor to the one around it.
    void fill(Vertex top, Vertex middle, Vertex bottom, const Image* image, Blend blend, PixelBox clip) {
        // Three swaps sort the corners by height, so that the side from top to bottom spans all
        // rows and the other two meet at the middle corner.
        if (middle.position.y < top.position.y) std::swap(top, middle);
        if (bottom.position.y < middle.position.y) std::swap(middle, bottom);
        if (middle.position.y < top.position.y) std::swap(top, middle);

        const Point first = middle.position - top.position;
        const Point second = bottom.position - top.position;
        // Twice the area, with a sign that tells on which side the middle corner lies. The steps
        // below are divided by it, so they come out right for both. Zero means that the corners
        // lie on a line.
        const float area = first.x * second.y - second.x * first.y;
        if (!std::isnormal(area)) return;
        const Point firstTexels = middle.texel - top.texel;
        const Point secondTexels = bottom.texel - top.texel;
        // How far the texel moves for one pixel to the right, and below for one pixel down. If the
        // middle corner lies 10 pixels right of the top one and 1 texel unit further across, and
        // the bottom one 10 pixels below it, the area is 100 and a column is worth 0.1.
        const Point texelsPerColumn = (firstTexels * second.y - secondTexels * first.y) * (1 / area);
        const Point texelsPerRow = (secondTexels * first.x - firstTexels * second.x) * (1 / area);

        const int endRow = firstPixel(bottom.position.y, clip.top, clip.bottom);
        for (int y = firstPixel(top.position.y, clip.top, clip.bottom); y < endRow; ++y) {
            const float centre = static_cast<float>(y) + 0.5F;
            const float longSide = crossing(top.position, bottom.position, centre);
            const float shortSide = centre < middle.position.y
                                        ? crossing(top.position, middle.position, centre)
                                        : crossing(middle.position, bottom.position, centre);
            // The texel at the centre of column 0, even when that lies outside the triangle; the
            // loop adds one step for each column.
            const Point rowTexel = top.texel + texelsPerRow * (centre - top.position.y) +
                                   texelsPerColumn * (0.5F - top.position.x);
            const int endColumn = firstPixel(std::max(longSide, shortSide), clip.left, clip.right);
            // Either side may be the left one, depending on the middle corner.
            for (int x = firstPixel(std::min(longSide, shortSide), clip.left, clip.right); x < endColumn;
                 ++x) {
                const Color texel =
                    image ? sample(*image, rowTexel + texelsPerColumn * static_cast<float>(x)) : kWhite;
                if (texel.a != 0) layOver(m_frame.at(x, y), modulate(texel, top.color), blend);
            }
        }
    }

    // Stays readable after present(), until begin() replaces it.
    Image m_frame;
};

}  // namespace

std::unique_ptr<RenderDevice> makeMemoryDevice() {
    return std::make_unique<MemoryDevice>();
}

}  // namespace tarvo
