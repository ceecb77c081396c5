/*
 * Offers a layer to the touch dispatcher just while touches are enabled and the layer is on the
 * stage. setTouchEnabled() and stage changes both lead to updateRegistration(), which calls the
 * dispatcher only when that combined answer changes.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"

namespace tarvo {

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor(kAnchorCenter);
    setIgnoresAnchor(true);
}

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateRegistration();
}

void Layer::setTouchPriority(int priority) {
    // A layer that is not registered only stores the number; updateRegistration() adds it later.
    if (std::exchange(m_touchPriority, priority) != priority && m_registered) {
        TouchDispatcher::shared().add(*this);
    }
}

void Layer::swallowTouchesAt(int priority) {
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void Layer::updateRegistration() {
    const bool wanted = m_touchEnabled && isOnStage();
    if (std::exchange(m_registered, wanted) == wanted) return;
    if (wanted) {
        TouchDispatcher::shared().add(*this);
    } else {
        TouchDispatcher::shared().remove(*this);
    }
}

}  // namespace tarvo
