// The guide's spotlight: a veil over the window with a framed hole in it. It takes no touches.
#pragma once

#include "engine/scene/Layer.h"

namespace tarvo {

class ClippingNode;
class DrawNode;

class TutorialForceLayer final : public Layer {
public:
    static TutorialForceLayer* createWithRect(const Rect& shape);
    bool init() override;

    // In world points. The empty rectangle veils everything.
    void setShape(const Rect& shape);
    const Rect& shape() const { return m_shape; }

private:
    DrawNode* stencil() const;

    Rect m_shape;
    Ref<ClippingNode> m_clipper;
    Ref<Node> m_frame;
};

}  // namespace tarvo
