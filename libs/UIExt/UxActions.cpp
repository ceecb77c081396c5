/*
 * Implements small actions that remove nodes, count a label and fade whole subtrees. The fades
 * share one recursive walk, which passes through every node but changes only pictures, labels and
 * colour layers. Fade in and fade out set opacity directly from their progress, while UxNodeFadeTo
 * hands each such node an action of its own.
 */
#include "libs/UIExt/UxActions.h"

#include "base/Text.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/PictureNode.h"
#include "engine/scene/TextNode.h"

namespace tarvo {
namespace {

constexpr float kOpaque = 255;

template <class Function>
void forEachColoredNode(Node& node, const Function& function) {
    for (Node* child : node.children()) forEachColoredNode(*child, function);
    if (as<PictureNode>(&node) || as<TextNode>(&node) || as<ColorLayer>(&node)) function(node);
}

void setSubtreeOpacity(Node& root, float share) {
    // The fraction is cut off: a share of 0.5 gives 127.
    forEachColoredNode(root, [share](Node& node) { node.setOpacity(static_cast<int>(share * kOpaque)); });
}

}  // namespace

UxRemoveNode* UxRemoveNode::actionWithNode(Node* node) {
    auto* action = create<UxRemoveNode>();
    action->setTargetNode(node);
    return action;
}

void UxRemoveNode::perform(Node&) {
    if (m_node) m_node->removeFromParent();
}

void UxRemoveChildAndHide::perform(Node& target) {
    target.removeAllChildren();
    target.setVisible(false);
}

void UxLabelCountTo::begin(Node& target) {
    m_from = leadingInt(target.displayedText());
}

void UxLabelCountTo::apply(Node& target, float progress) {
    // Working in double keeps large numbers exact and the difference from overflowing int. From 10
    // to 20, a progress of 0.25 gives 12.5, shown as 12.
    const double number = m_from + (static_cast<double>(m_to) - m_from) * progress;
    if (auto* label = as<TextNode>(&target)) label->setString(std::to_string(static_cast<long long>(number)));
}

Tween* UxNodeFadeIn::reverse() const {
    return UxNodeFadeOut::actionWithDuration(duration());
}

void UxNodeFadeIn::apply(Node& target, float progress) {
    setSubtreeOpacity(target, progress);
}

Tween* UxNodeFadeOut::reverse() const {
    return UxNodeFadeIn::actionWithDuration(duration());
}

void UxNodeFadeOut::apply(Node& target, float progress) {
    setSubtreeOpacity(target, 1 - progress);
}

void UxNodeFadeTo::perform(Node& target) {
    forEachColoredNode(target, [this](Node& node) {
        // Stops everything that runs on the node, moves included, so no earlier fade competes with
        // the new one.
        node.stopAllActions();
        node.runAction(Act::fadeTo(m_seconds, m_opacity));
    });
}

}  // namespace tarvo
