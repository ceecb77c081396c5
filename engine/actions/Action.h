// The kinds of action that others derive from; Actions.h has the ones that screens use.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace tarvo {

// Frame times are floats that do not add up exactly; this much short of a duration counts as its end.
inline constexpr float kTimeTolerance = 1e-4f;

class Action : public Object {
public:
    // Called before the first step, and again for each round of a repeat.
    virtual void start(Node&) {}
    // The seconds left over once the action has ended; nothing while it goes on.
    virtual std::optional<float> step(const ActionRun& run, float seconds) = 0;
};

// An action on its node. Stopping clears the target, which a sequence checks between its steps.
struct ActionRun final : Object {
    ActionRun(Node* target, Action* action, int tag) : target(target), action(action), tag(tag) {}

    Node* target;
    Ref<Action> action;
    int tag;
};

// Takes no time.
class InstantAction : public Action {
public:
    std::optional<float> step(const ActionRun& run, float seconds) final;

protected:
    virtual void perform(Node& target) = 0;
};

// Maps the share of the time that has passed to the share of the change; 0 to 0 and 1 to 1.
using Easing = std::function<float(float)>;

// Changes its node over a duration.
class Tween : public Action {
public:
    explicit Tween(float duration) : m_duration(duration) {}

    float duration() const { return m_duration; }
    Tween* eased(Easing easing);

    void start(Node& target) final;
    std::optional<float> step(const ActionRun& run, float seconds) final;

protected:
    virtual void begin(Node&) {}
    virtual void apply(Node& target, float progress) = 0;

private:
    float m_duration;
    float m_elapsed = 0;
    Easing m_easing;
};

}  // namespace tarvo
