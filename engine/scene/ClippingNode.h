// Shows its children only inside the upright box of its stencil or, when inverted, only outside it.
#pragma once

#include "engine/scene/DrawNode.h"

namespace tarvo {

class ClippingNode : public Node {
public:
    explicit ClippingNode(DrawNode* stencil = nullptr) : m_stencil(stencil) {}

    // The stencil is placed as a child would be, and is never seen.
    void setStencil(DrawNode* stencil) { m_stencil = stencil; }
    DrawNode* stencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    void visit(Renderer& renderer, const Affine& parentWorld) override;

private:
    Ref<DrawNode> m_stencil;
    bool m_inverted = false;
};

}  // namespace tarvo
