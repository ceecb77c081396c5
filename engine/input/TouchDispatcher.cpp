#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace tarvo {
namespace {

// A list can be dragged by the buttons in its cells.
bool scrollsAround(const Layer& layer, const Node& inner) {
    const Node* ancestor = inner.parent();
    while (ancestor && ancestor != &layer) ancestor = ancestor->parent();
    return ancestor && layer.scrollsByTouch();
}

}  // namespace

TouchDispatcher::Entry::Entry(Layer* layer, std::size_t& looked) : m_layer(layer), m_looked(&looked) {}

void TouchDispatcher::begin(Point location) {
    cancel();  // a host that lost the release must not leave a button held
    m_touch = {location, location, location};
    Ref<Layer> swallower;
    for (const Entry& offered : std::vector(m_layers)) {
        const Ref<Layer> layer = offered.get();
        // A layer that an earlier one removed during this touch is not offered it.
        if (!m_enabled || !layer || !m_listed.contains(layer)) continue;
        if (swallower && !scrollsAround(*layer, *swallower)) continue;
        if (!layer->onTouchBegan(m_touch)) continue;
        if (m_listed.contains(layer) && m_claiming.insert(layer).second)
            m_claimants.emplace_back(layer, m_looked);
        if (layer->swallowsTouches()) swallower = layer;
    }
}

void TouchDispatcher::move(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    report(&Layer::onTouchMoved);
}

void TouchDispatcher::end(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    report(&Layer::onTouchEnded);
    forgetClaimants();
}

void TouchDispatcher::cancel() {
    report(&Layer::onTouchCancelled);
    forgetClaimants();
}

void TouchDispatcher::report(void (Layer::*hook)(const Touch&)) {
    for (const Entry& claimant : std::vector(m_claimants)) {
        const Ref<Layer> layer = claimant.get();
        if (layer && m_claiming.contains(layer)) (*layer.*hook)(m_touch);
    }
}

void TouchDispatcher::forgetClaimants() {
    m_claimants.clear();
    m_claiming.clear();
}

void TouchDispatcher::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) cancel();
}

void TouchDispatcher::eraseWithTheDead(std::vector<Entry>& layers, const Layer* layer) {
    std::erase_if(layers, [layer](const Layer* each) { return !each || each == layer; });
}

void TouchDispatcher::add(Layer& layer) {
    eraseWithTheDead(m_layers, &layer);
    const auto place = std::find_if(m_layers.begin(), m_layers.end(), [&layer](const Layer* other) {
        return other->touchPriority() >= layer.touchPriority();
    });
    m_layers.emplace(place, &layer, m_looked);
    m_listed.insert(&layer);
}

void TouchDispatcher::remove(Layer& layer) {
    eraseWithTheDead(m_layers, &layer);
    eraseWithTheDead(m_claimants, &layer);
    m_listed.erase(&layer);
    m_claiming.erase(&layer);
}

}  // namespace tarvo
