#include "libs/UIExt/UxVList.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace tarvo {
namespace {

constexpr Color kKnobColor{158, 58, 50};
constexpr Size kKnobSize{15, 107};
constexpr float kKnobFadeSeconds = 0.25f;

}  // namespace

UxVList::UxVList() : UxList(&Point::y) {
    setKnobImage(create<ColorLayer>(kKnobColor, kKnobSize));
}

float UxVList::getContentPanePosYMax() const {
    return std::max(getContentPanePosYMin(), 0.0f);
}

void UxVList::setKnobImage(Node* knob) {
    removeChild(m_knob);
    m_knob = knob;
    if (!knob) return;
    knob->setAnchor({});
    knob->setOpacity(0);
    addChild(knob);
}

// The pane grows downwards, so its cells move up inside it to keep their place on the screen.
void UxVList::makeRoomFor(Node& cell) {
    Node& pane = *getContentPane();
    const Rect box = cell.boundsInParent();
    const float growth = box.size.height + padding();
    for (Node* earlier : pane.children()) earlier->setY(earlier->position().y + growth);
    pane.setY((pane.children().empty() ? size().height : pane.position().y) - growth);
    pane.setSize({std::max(pane.size().width, box.size.width), pane.size().height + growth});
    cell.setPosition(cell.position() - box.origin);
    fitBackground();
}

float UxVList::coordinateShowing(const Node& cell) const {
    return size().height - padding() - cell.boundsInParent().maxY();
}

bool UxVList::isOutOfView(const Rect& cell, const Rect& view) const {
    return cell.minY() > view.maxY() || cell.maxY() < view.minY();
}

void UxVList::onGrabbed() {
    if (m_knob) m_knob->runAction(Act::fadeIn(kKnobFadeSeconds));
}

void UxVList::onReleased(Node*) {
    if (m_knob) m_knob->runAction(Act::fadeOut(kKnobFadeSeconds));
}

void UxVList::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (m_knob && isScrollEnabled()) placeKnob();
    UxList::visit(renderer, parentToWorld);
}

void UxVList::placeKnob() {
    const Range range = scrollRange();
    const float scrolled = range.limit(getContentPane()->position().y) - range.start;
    const float share = range.end > range.start ? scrolled / (range.end - range.start) : 0;
    const Size knob = m_knob->size();
    m_knob->setPosition({size().width - knob.width, (size().height - knob.height) * (1 - share)});
}

}  // namespace tarvo
