// The kit's actions: removing nodes, counting a label up and fading a whole subtree.
#pragma once

#include "engine/actions/Action.h"

namespace tarvo {

// Removes the node that it runs on; the usual end of an effect's sequence.
class UxRemove final : public InstantAction {
public:
    static UxRemove* action() { return create<UxRemove>(); }

private:
    void perform(Node& target) override { target.removeFromParent(); }
};

// Removes another node, if that still exists.
class UxRemoveNode final : public InstantAction {
public:
    static UxRemoveNode* actionWithNode(Node* node);
    void setTargetNode(Node* node) { m_node = node; }

private:
    void perform(Node& target) override;

    Weak<Node> m_node;
};

class UxRemoveChildAndHide final : public InstantAction {
public:
    static UxRemoveChildAndHide* action() { return create<UxRemoveChildAndHide>(); }

private:
    void perform(Node& target) override;
};

// Counts from the number that a label shows. Does nothing to other nodes.
class UxLabelCountTo final : public Tween {
public:
    UxLabelCountTo(float seconds, int number) : Tween(seconds), m_to(number) {}
    static UxLabelCountTo* actionWithDuration(float seconds, int number) {
        return create<UxLabelCountTo>(seconds, number);
    }

private:
    void begin(Node& target) override;
    void apply(Node& target, float progress) override;

    int m_from = 0;
    int m_to;
};

// The three fades reach every picture, label and colour layer of the subtree.
class UxNodeFadeIn final : public Tween {
public:
    using Tween::Tween;
    static UxNodeFadeIn* actionWithDuration(float seconds) { return create<UxNodeFadeIn>(seconds); }
    Tween* reverse() const;

private:
    void apply(Node& target, float progress) override;
};

class UxNodeFadeOut final : public Tween {
public:
    using Tween::Tween;
    static UxNodeFadeOut* actionWithDuration(float seconds) { return create<UxNodeFadeOut>(seconds); }
    Tween* reverse() const;

private:
    void apply(Node& target, float progress) override;
};

// Gives each such node a fade of its own in place of its running actions, and ends at once.
class UxNodeFadeTo final : public InstantAction {
public:
    UxNodeFadeTo(float seconds, int opacity) : m_seconds(seconds), m_opacity(opacity) {}
    static UxNodeFadeTo* actionWithDuration(float seconds, int opacity) {
        return create<UxNodeFadeTo>(seconds, opacity);
    }

private:
    void perform(Node& target) override;

    float m_seconds;
    int m_opacity;
};

}  // namespace tarvo
