/*
 * Lays the text out in points and draws it from a rasterised picture, made only when a visible
 * label needs it. layOut() drops the old picture, and the next draw() that gets past its early
 * returns fetches another through updatePicture(). drawLayer() then places the silhouette, tinted
 * as the shadow and again as the outline, with the letters on top. Colours, shadow offset,
 * vertical alignment and texture rectangle are read at each draw, so changing them keeps the
 * picture.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextPicture.h"

namespace tarvo {
namespace {

constexpr float kThickestOutline = 8;
// A label scaled beyond these is stretched, and not rasterised at that scale.
constexpr float kSmallestScale = 0.25F;
constexpr float kLargestScale = 4;

float scaleOf(const Affine& world) {
    // In steps, so that the rounding errors of a turning node do not count as a change.
    constexpr float kSteps = 1024;
    // The longer of the two transformed axes counts, so that a label stretched one way is still
    // sharp along it.
    const float scale = std::max(Point{world.a, world.b}.length(), Point{world.c, world.d}.length());
    // Scales of 1.0003 and 1 both come out as 1. A NaN ends as the smallest scale, since fmax()
    // returns its other operand.
    return std::fmin(std::fmax(std::round(scale * kSteps) / kSteps, kSmallestScale), kLargestScale);
}

}  // namespace

Label::Label(std::string text, std::string fontName, float fontSize, Size dimensions, HAlign horizontal,
             VAlign vertical)
    : TextNode(std::move(text)),
      m_fontName(std::move(fontName)),
      m_fontSize(fontSize),
      m_dimensions(dimensions),
      m_horizontal(horizontal),
      m_vertical(vertical) {
    layOut();
}

void Label::setFontName(std::string fontName) {
    change(m_fontName, std::move(fontName));
}

void Label::setFontSize(float fontSize) {
    change(m_fontSize, fontSize);
}

void Label::setDimensions(Size dimensions) {
    change(m_dimensions, dimensions);
}

void Label::setHorizontalAlignment(HAlign alignment) {
    change(m_horizontal, alignment);
}

void Label::setVerticalAlignment(VAlign alignment) {
    // Needs no new layout: textCorner() reads it at the next draw.
    m_vertical = alignment;
}

void Label::setShrinksToFit(bool shrinks) {
    change(m_shrinksToFit, shrinks);
}

void Label::setMaxWidth(float width) {
    change(m_maxWidth, width);
}

void Label::setOutline(Color color, float width) {
    // The colour is a mere tint, but the width is part of the picture and therefore goes through
    // change().
    m_outlineColor = color;
    change(m_outlineWidth, std::clamp(width, 0.0F, kThickestOutline));
}

void Label::setShadow(Color color, Point offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void Label::setTextureRect(const Rect& rect) {
    // Lasts until the next layOut(), which clears it and restores the full size.
    m_textureRect = rect;
    setSize(rect.size);
}

bool Label::overflows() const {
    return !m_layout.fits(m_dimensions) || !m_layout.fits({m_maxWidth, 0});
}

void Label::layOut() {
    m_layout = m_shrinksToFit ? fitText(string(), m_fontSize, m_dimensions)
                              : wrapText(string(), m_fontSize, m_dimensions.width);
    // Text without a box width that exceeds the maximum is set smaller in proportion: 20 points
    // and 300 wide with a maximum of 150 gives 10 points. The smallest readable size wins over the
    // maximum, so the text may stay too wide.
    if (m_dimensions.width <= 0 && !m_layout.fits({m_maxWidth, 0})) {
        const float fitting = m_layout.fontSize * m_maxWidth / m_layout.width;
        m_layout = wrapText(string(), std::max(fitting, smallestReadableSize(m_fontSize)), 0);
    }
    const Size text = m_layout.size();
    m_fullSize = {m_dimensions.width > 0 ? m_dimensions.width : text.width,
                  m_dimensions.height > 0 ? m_dimensions.height : std::round(text.height)};
    m_textureRect.reset();
    m_picture = nullptr;
    setSize(m_fullSize);
}

// While its scale keeps changing a label stretches the picture that it has; at rest it gets an exact one.
void Label::updatePicture(float pixelsPerPoint, float nodeScale, bool atRest) {
    // A label first drawn at rest gets its exact scale. The scale of 1 is used only if a picture
    // is needed while the scale is changing.
    const float wanted = pixelsPerPoint * (atRest ? nodeScale : 1);
    if (m_picture && (!atRest || m_picture->pixelsPerPoint() == wanted)) return;
    const bool bold = m_fontName.find("Bold") != std::string::npos;
    m_picture = TextCache::shared().picture(m_layout, {bold, m_horizontal, m_outlineWidth, wanted});
}

// From the label's top left corner, with y downwards.
Point Label::textCorner() const {
    const Size text = m_layout.size();
    const float spareHeight = m_fullSize.height - text.height;
    // Text can be higher than its box and still fit by the layout's own measure. It is then
    // centred, whatever the alignment, to spread the excess over both ends.
    const bool fillsBox = spareHeight < 0 && m_layout.fits(m_dimensions);
    return {(m_fullSize.width - text.width) * shareBefore(m_horizontal),
            spareHeight * shareBefore(fillsBox ? VAlign::Center : m_vertical)};
}

void Label::draw(Renderer& renderer, const Affine& world) {
    const float nodeScale = scaleOf(world);
    // The scale is stored before the early returns, so that it is also followed while the label is
    // hidden. The first draw has nothing to compare with and counts as at rest.
    const bool atRest = std::exchange(m_lastNodeScale, nodeScale).value_or(nodeScale) == nodeScale;
    if (!renderer.makesPixels() || m_layout.width <= 0) return;
    const Color color = drawColor();
    // Leaves before updatePicture(), so that an unseen label costs no rasterising.
    if (color.a == 0 || !renderer.shows(world.bounds({{}, size()}))) return;

    updatePicture(renderer.pixelsPerPoint(), nodeScale, atRest);
    // Passes on the label's alpha alone: shadow and outline fade with it but do not take its
    // colour.
    const Color fade{.a = color.a};
    drawLayer(renderer, world, m_picture->silhouette(), modulate(m_shadowColor, fade), m_shadowOffset);
    if (m_outlineWidth > 0)
        drawLayer(renderer, world, m_picture->silhouette(), modulate(m_outlineColor, fade), {});
    drawLayer(renderer, world, m_picture->letters(), color, {});
}

// Works in the picture's pixels, from its top left corner, which is what must meet the frame's pixels.
void Label::drawLayer(Renderer& renderer, const Affine& world, Texture& layer, Color color,
                      Point offset) const {
    const float scale = m_picture->scale();
    // The picture has a margin around the text. It is subtracted below so that the text, and not
    // the margin, starts at textCorner().
    const float margin = static_cast<float>(m_picture->margin()) / scale;
    const Rect window = textureRect();
    const Point corner = textCorner() - Point{margin, margin} - window.origin;
    // Turns pixels into points and moves the origin from the top to the bottom of the window. At
    // scale 2, with corner (3, 4), no offset and a window 30 high, the pixel 10 to the right and
    // 20 down lands at (8, 16).
    const Affine toLabel{.a = 1 / scale,
                         .d = 1 / scale,
                         .tx = corner.x + offset.x,
                         .ty = window.size.height - corner.y + offset.y};

    Rect part = layer.bounds();
    // The window, converted to the picture's pixels, cuts out the part to draw.
    if (m_textureRect)
        part = part.intersection({-corner * scale, {window.size.width * scale, window.size.height * scale}});
    renderer.drawTexture(layer, part, {{part.minX(), -part.maxY()}, part.size},
                         renderer.alignToPixels(world * toLabel), {color});
}

}  // namespace tarvo
