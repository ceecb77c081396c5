/*
 * Draws the dark veil of the guide with a hole and a pulsing frame around it. The veil is a colour
 * layer in an inverted clipper, so it shows wherever the stencil does not draw. init builds both
 * nodes, and setShape then moves the frame and replaces the stencil together, so it may be called
 * only after init.
 */
#include "Classes/Scenes/tutorial/TutorialForceLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"

namespace tarvo {
namespace {

constexpr int kVeilTag = 101;
constexpr int kFrameTag = 103;
constexpr Color kVeilColor{0, 0, 0, 150};
constexpr float kHoleBorder = 1;
constexpr Rect kFrameInsets{{20, 20}, {11, 11}};
constexpr float kFrameMargin = 10;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseOpacity = 130;

}  // namespace

TutorialForceLayer* TutorialForceLayer::createWithRect(const Rect& shape) {
    auto* layer = create<TutorialForceLayer>();
    layer->setShape(shape);
    return layer;
}

bool TutorialForceLayer::init() {
    m_clipper = create<ClippingNode>();
    m_clipper->setSize(size());
    m_clipper->setInverted(true);
    m_clipper->addChild(create<ColorLayer>(kVeilColor));
    addChild(m_clipper, kVeilTag, kVeilTag);

    m_frame = create<NineSlice>("tutorial_rect.png", kFrameInsets);
    // Anchored at its lower left corner, from which setShape measures.
    m_frame->setAnchor({});
    m_frame->runAction(Act::forever(
        Act::sequence({Act::fadeTo(kPulseSeconds, kPulseOpacity), Act::fadeTo(kPulseSeconds, kWhite.a)})));
    addChild(m_frame, kFrameTag, kFrameTag);
    return true;
}

void TutorialForceLayer::setShape(const Rect& shape) {
    m_shape = shape;
    m_frame->setVisible(!shape.empty());
    // The frame stands 10 points clear of the hole on each side: a hole at (100, 200) of 80 by 40
    // gets a frame at (90, 190) of 100 by 60.
    m_frame->setPosition(shape.origin - Point{kFrameMargin, kFrameMargin});
    m_frame->setSize({shape.size.width + 2 * kFrameMargin, shape.size.height + 2 * kFrameMargin});
    m_clipper->setStencil(stencil());
}

DrawNode* TutorialForceLayer::stencil() const {
    auto* hole = create<DrawNode>();
    // With nothing drawn in the stencil, the inverted clipper leaves the whole veil.
    if (m_shape.empty()) return hole;
    const auto [width, height] = m_shape.size;
    hole->setPosition(m_shape.origin);
    hole->drawPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}}, kWhite, kHoleBorder, kWhite);
    return hole;
}

}  // namespace tarvo
