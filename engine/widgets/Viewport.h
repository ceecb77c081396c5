// A layer over content that may reach beyond it. While it clips, what lies outside is neither seen nor
// pressed.
#pragma once

#include "engine/scene/Layer.h"

namespace tarvo {

class Viewport : public Layer {
public:
    Viewport() { setSwallowsTouches(false); }

    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips) { m_clipsToBounds = clips; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    bool m_clipsToBounds = false;
};

// Whether a viewport around the node hides this world point.
bool isClippedAway(const Node& node, Point world);

// Whether the player sees the node at this world point.
bool isShownAt(const Node& node, Point world);

}  // namespace tarvo
