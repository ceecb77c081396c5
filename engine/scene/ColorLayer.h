// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

namespace tarvo {

class ColorLayer : public Layer {
public:
    // The colour's alpha becomes the opacity. Without a size the layer is as large as the window.
    explicit ColorLayer(Color fill = kTransparent);
    ColorLayer(Color fill, Size size);

    void draw(Renderer& renderer, const Affine& world) override;
};

}  // namespace tarvo
