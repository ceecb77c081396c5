/*
 * Draws an expanded effect at one moment with cairo. drawEffect goes through the parts in list
 * order, derives each matrix and tint from those of the parent, and paints the pictures that are
 * alive, so later parts lie on top. filmStrip repeats this for several moments on two backgrounds
 * to give one image.
 */
#include "tools/bake/effects/EffectFrames.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::bake {
namespace {

using Tint = std::array<double, 4>;  // red, green, blue and alpha, from 0 to 1

struct Placed {
    cairo_matrix_t matrix;
    Tint tint;
};

// Cairo's y runs downwards, which also makes its rotations clockwise.
Placed placedIn(Placed placed, const EffectPose& pose) {
    // Cairo applies the last of these to a point first: a part is scaled, then turned, then moved.
    // In another order its own scale or rotation would distort its offset.
    cairo_matrix_translate(&placed.matrix, pose.x, -pose.y);
    cairo_matrix_rotate(&placed.matrix, pose.rotation * std::numbers::pi / 180);
    cairo_matrix_scale(&placed.matrix, pose.scaleX, pose.scaleY);
    // Tints multiply down the tree: half opacity within half opacity gives a quarter. The clamp
    // keeps a factor from overflowing a colour channel.
    for (std::size_t i = 0; i < placed.tint.size(); ++i)
        placed.tint[i] *= std::clamp(pose.color[i] / 255, 0.0, 1.0);
    return placed;
}

Image tinted(Image image, const Tint& tint) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t& pixel = image.at(x, y);
            const auto channel = [&](int shift, double factor) {
                // Colours are scaled by the alpha too, as cairo's pixels are premultiplied. At
                // half opacity and no colour tint, 0xFF804020 becomes 0x7F402010.
                return static_cast<std::uint32_t>((pixel >> shift & 0xFF) * factor * tint[3]) << shift;
            };
            pixel = channel(24, 1) | channel(16, tint[0]) | channel(8, tint[1]) | channel(0, tint[2]);
        }
    }
    return image;
}

void drawPart(Image& frame, const EffectPart& part, const Image& picture, const Placed& placed) {
    Image source = tinted(picture, placed.tint);
    // A canvas of its own for each part: a scale of 0 puts a canvas out of order for good.
    const Canvas canvas = frame.canvas();
    cairo_set_matrix(canvas.get(), &placed.matrix);
    cairo_set_operator(canvas.get(), part.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    // Puts the anchor on the part's origin. Its y counts from the bottom: for a picture 100 high,
    // 0 gives an offset of -100, with the bottom edge on the origin, and 1 gives 0, with the top
    // edge there.
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.canvas().get()),
                             -part.anchor[0] * source.width(), (part.anchor[1] - 1) * source.height());
    cairo_paint(canvas.get());
}

}  // namespace

void drawEffect(Image& target, double x, double y, const Effect& effect, const PartImages& pictures,
                double time) {
    Placed root{{}, {1, 1, 1, 1}};
    cairo_matrix_init_translate(&root.matrix, x, y);

    std::vector<Placed> placed;
    for (const auto& part : effect.parts) {
        double age = time - part.start;
        // Lets a part run on across the loop's seam. With duration 2, start 1.5 and time 0.25, the
        // age of -1.25 becomes 0.75.
        if (effect.loops && age < 0) age -= std::floor(age / effect.duration) * effect.duration;
        const EffectPose pose = part.motion.at(std::clamp(age / part.life, 0.0, 1.0));
        // Done for parts out of their time as well, since children look up their parent by index.
        // Such a part holds its first or last pose.
        placed.push_back(placedIn(part.parent < 0 ? root : placed[part.parent], pose));
        if (!part.picture.empty() && age >= 0 && age <= part.life) {
            drawPart(target, part, pictures.at(part.picture), placed.back());
        }
    }
}

Image filmStrip(const Effect& effect, const PartImages& pictures) {
    constexpr int kMoments = 8;
    constexpr int kWidth = 250;
    constexpr int kHeight = 340;
    constexpr std::uint32_t kGrounds[] = {0xFF2A2326, 0xFFCDBB98};
    Image strip(kMoments * kWidth, kHeight * std::ssize(kGrounds));
    // The integer division picks the ground: rows 0 to 339 get the first, the rest the second.
    for (int y = 0; y < strip.height(); ++y)
        std::fill_n(&strip.at(0, y), strip.width(), kGrounds[y / kHeight]);
    for (int row = 0; row < std::ssize(kGrounds); ++row) {
        for (int moment = 0; moment < kMoments; ++moment) {
            // The middle of each eighth: a duration of 4 is shown at 0.25, 0.75 and so on up to
            // 3.75, which avoids the very start and end.
            const double time = effect.duration * (moment + 0.5) / kMoments;
            drawEffect(strip, (moment + 0.5) * kWidth, (row + 0.62) * kHeight, effect, pictures, time);
        }
    }
    return strip;
}

}  // namespace tarvo::bake
