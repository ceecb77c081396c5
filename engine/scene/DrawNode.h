// A node of filled convex polygons.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tarvo {

class DrawNode : public Node {
public:
    // The border lies around the polygon, outside it.
    void drawPolygon(std::vector<Point> corners, Color fill, float borderWidth = 0, Color border = kTransparent);
    // The upright box around everything drawn, in the node's own space; empty when nothing is.
    Rect drawnBounds() const;

    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct Polygon {
        std::vector<Point> corners;
        Color color;
    };

    std::vector<Polygon> m_polygons;
};

}  // namespace tarvo
