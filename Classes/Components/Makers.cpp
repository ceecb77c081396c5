/*
 * Adds popups and progress bars to the middle of a given node, and works out how full a bar is.
 */
#include "Classes/Components/Makers.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressBar.h"

namespace tarvo {
namespace {

constexpr float kPopInScale = 0.001f;
constexpr float kPopInSeconds = 0.1f;

}  // namespace

void addPopup(Node& host, Node* popup, PopupEntry entry) {
    if (!popup) return;
    popup->centerIn(host.size());
    host.addChild(popup);
    if (entry == PopupEntry::PopIn) {
        popup->setScale(kPopInScale);
        popup->runAction(Act::scaleTo(kPopInSeconds, 1));
    }
}

ProgressBar* addProgressBar(Node& pane, std::string_view frame, int tag) {
    auto* bar = create<ProgressBar>(frame);
    bar->centerIn(pane.size());
    pane.addChild(bar, tag, tag);
    return bar;
}

float barPercentage(int value, int span) {
    constexpr float kFull = 100;
    if (span <= 0) return value > 0 ? kFull : 0;
    // The product is a float before the division, so 30 of 120 gives 25. A value of 150 is held at
    // 100, and a negative one at 0.
    return std::clamp(kFull * static_cast<float>(value) / static_cast<float>(span), 0.0f, kFull);
}

}  // namespace tarvo
