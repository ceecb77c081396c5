#include "Classes/Components/Makers.h"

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

}  // namespace tarvo
