// Offers the finger to the registered layers by priority, and reports its course to those that claim it.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Touch.h"

namespace tarvo {

class Layer;

class TouchDispatcher final : public Service<TouchDispatcher> {
public:
    // Fed by the host, in world points.
    void begin(Point location);
    void move(Point location);
    void end(Point location);
    void cancel();

    // Switching off cancels a touch in progress.
    void setEnabled(bool enabled);

    // Layers register themselves. Adding one again moves it to its present priority and keeps its claim.
    void add(Layer& layer);
    void remove(Layer& layer);
    // In the order in which they are offered a touch.
    const std::vector<Weak<Layer>>& layers() const { return m_layers; }
    // The entries of its lists looked at so far. Every walk over a list counts each entry it looks at, so a
    // test can tell what a touch costs as the layers grow in number.
    std::size_t entriesLooked() const { return m_looked; }

private:
    void report(void (Layer::*hook)(const Touch&));
    void forgetClaimants();
    // Takes out the layer and the layers that have gone.
    void eraseWithTheDead(std::vector<Weak<Layer>>& layers, const Layer* layer);

    std::vector<Weak<Layer>> m_layers;
    std::vector<Weak<Layer>> m_claimants;
    // The same layers, so that a touch asks whether one is still there without searching the lists.
    std::unordered_set<const Layer*> m_listed;
    std::unordered_set<const Layer*> m_claiming;
    Touch m_touch;
    bool m_enabled = true;
    std::size_t m_looked = 0;
};

}  // namespace tarvo
