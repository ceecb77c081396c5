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
    // An entry of its lists, which counts each reading of it, so that a test can tell what a touch costs as
    // the layers grow in number however a walk over a list is written.
    class Entry {
    public:
        Entry(Layer* layer, std::size_t& looked);
        Layer* get() const {
            ++*m_looked;
            return m_layer.get();
        }
        operator Layer*() const { return get(); }

    private:
        Weak<Layer> m_layer;
        std::size_t* m_looked;
    };

    // In the order in which they are offered a touch.
    const std::vector<Entry>& layers() const { return m_layers; }
    // The readings of entries of its lists so far.
    std::size_t entriesLooked() const { return m_looked; }

private:
    void report(void (Layer::*hook)(const Touch&));
    void forgetClaimants();
    // Takes out the layer and the layers that have gone.
    static void eraseWithTheDead(std::vector<Entry>& layers, const Layer* layer);

    std::vector<Entry> m_layers;
    std::vector<Entry> m_claimants;
    // The same layers, so that a touch asks whether one is still there without searching the lists.
    std::unordered_set<const Layer*> m_listed;
    std::unordered_set<const Layer*> m_claiming;
    Touch m_touch;
    bool m_enabled = true;
    std::size_t m_looked = 0;
};

}  // namespace tarvo
