/*
 * Swallows touches from init() on, but adds the spinner and the dimming only once the stage's fade
 * is over, so input is blocked before anything is seen.
 */
#include "Classes/Components/LoadingLayer.h"

#include "Classes/Constants/TouchPriority.h"
#include "engine/actions/Actions.h"
#include "engine/animation/HierarchicalSprite.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

constexpr int kDimOpacity = 148;
constexpr int kSpinnerTag = 1000;
// In the package, since the title is busy before anything has been downloaded.
constexpr char kSpinnerSheet[] = "effect/loading_anim/loading_anim.hsheet";
constexpr char kSpinnerAnimation[] = "effect/loading_anim/loading_anim.hanims";

}  // namespace

bool LoadingLayer::init() {
    swallowTouchesAt(TouchPriority::BusyOverlay);
    return true;
}

void LoadingLayer::onEnterFinished() {
    Stage::shared().afterFade(guarded(this, [this] {
        playEffectOn(*this);
        setOpacity(kDimOpacity);
    }));
}

void LoadingLayer::playEffectOn(Node& node) {
    auto* spinner = create<HierarchicalSprite>(kSpinnerSheet, kSpinnerAnimation);
    // Without a spinner the layer still dims, since onEnterFinished() sets the opacity after this
    // call.
    if (!spinner) return;
    spinner->setPosition(node.size().center());
    // The centre comes from the node's size, so the spinner is placed in that node's own
    // coordinates.
    node.addChild(spinner, kSpinnerTag, kSpinnerTag);
    spinner->runAction(Act::forever(spinner->wholeAnimation()));
}

}  // namespace tarvo
