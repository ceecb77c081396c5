/*
 * Collects filled polygons and draws them in the order of adding. A border becomes plain polygons
 * too: widened() moves the sides outwards, and drawPolygon() fills the gap with one quad for each
 * side, so drawnBounds() and draw() need no case for it.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace tarvo {
namespace {

// Of length 1, and pointing away from `inside`.
Point outwardNormal(Point from, Point to, Point inside) {
    const Point normal{to.y - from.y, from.x - to.x};
    const Point outward = from - inside;
    // Turns the normal away from the middle, so that the corners may be listed in either
    // direction.
    const float side = normal.x * outward.x + normal.y * outward.y < 0 ? -1 : 1;
    // Two equal corners give a zero normal, which must not be divided by its length.
    return normal == Point{} ? normal : normal * (side / normal.length());
}

// The polygon with every side moved outwards.
std::vector<Point> widened(const std::vector<Point>& corners, float distance) {
    // Where two sides nearly fold back on each other the divisor nears 0; this floor limits how
    // far the corner is thrown out.
    constexpr float kSharpestMitre = 0.1F;
    const std::size_t count = corners.size();
    Point middle;
    for (const Point corner : corners) middle += corner * (1.0F / static_cast<float>(count));

    std::vector<Point> result;
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = outwardNormal(corners[(i + count - 1) % count], corners[i], middle);
        const Point after = outwardNormal(corners[i], corners[(i + 1) % count], middle);
        // The sum of both normals over 1 plus their dot product leads to the point where the moved
        // sides meet. Normals (1, 0) and (0, 1) at distance 2 shift the corner by (2, 2).
        const float mitre = std::max(1 + before.x * after.x + before.y * after.y, kSharpestMitre);
        result.push_back(corners[i] + (before + after) * (distance / mitre));
    }
    return result;
}

}  // namespace

void DrawNode::drawPolygon(std::vector<Point> corners, Color fill, float borderWidth, Color border) {
    if (corners.empty()) return;
    if (borderWidth > 0) {
        const std::vector<Point> outer = widened(corners, borderWidth);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::size_t next = (i + 1) % corners.size();
            m_polygons.push_back({{corners[i], corners[next], outer[next], outer[i]}, border});
        }
    }
    // Comes last because the border quads above still read the corners that are moved away here.
    m_polygons.push_back({std::move(corners), fill});
}

Rect DrawNode::drawnBounds() const {
    if (m_polygons.empty()) return {};
    // There is a first corner, since drawPolygon() takes no empty polygon.
    Point low = m_polygons.front().corners.front();
    Point high = low;
    for (const Polygon& polygon : m_polygons) {
        for (const Point corner : polygon.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

void DrawNode::draw(Renderer& renderer, const Affine& world) {
    for (const Polygon& polygon : m_polygons) {
        renderer.fillPolygon(polygon.corners, modulate(polygon.color, drawColor()), world);
    }
}

}  // namespace tarvo
