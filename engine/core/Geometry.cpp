/*
 * Plain arithmetic on points, rectangles and affine maps, without any state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

float Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // Edges count, so rectangles that merely touch do intersect, though their intersection has no
    // area.
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that lie apart give a size of 0, never a negative one.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values make the box cover all four corners: a quarter turn makes 40 by 20 into 20
    // by 40.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.center()) - size.center(), size};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    // A map with a scale of 0 has no inverse; every point is sent far away, so that ordinary
    // rectangles do not contain it.
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tarvo
