/*
 * Makes a scene window-sized, placed by its corner and scaled about its middle.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace tarvo {

Scene::Scene() {
    Node::setSize(windowSize());
    setAnchor(kAnchorCenter);
    setIgnoresAnchor(true);
}

}  // namespace tarvo
