// The base of every class that is the root of a layout file: it overrides bind() and onLayoutLoaded().
#pragma once

#include "engine/layout/Binder.h"
#include "engine/scene/Layer.h"

namespace tarvo {

class LayoutLayer : public Layer, public LayoutBindings {
public:
    // Runs when the node's attributes and children have been read and its members are bound.
    virtual void onLayoutLoaded() {}
};

}  // namespace tarvo
