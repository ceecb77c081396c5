/*
 * Builds tweens from small functions and joins actions into bigger ones. A tween asks its plan for
 * a change when it begins, so the change can hold the node's state of that moment, and then
 * applies it at each progress. The joining actions are built on one rule of `step`: it returns
 * nothing while the action still runs, and the unused seconds once it has ended. They hold
 * references to their members and start them anew on each start, which lets a repeat run the same
 * action again.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo {
namespace {

using Change = std::function<void(Node&, float progress)>;

// A tween whose change is worked out from the node's state when it starts.
class ChangeTween final : public Tween {
public:
    using Plan = std::function<Change(Node&)>;
    ChangeTween(float seconds, Plan plan) : Tween(seconds), m_plan(std::move(plan)) {}

private:
    // Planned on every start, so a tween that is run twice reads the node's state twice.
    void begin(Node& target) override { m_change = m_plan(target); }
    void apply(Node& target, float progress) override { m_change(target, progress); }

    Plan m_plan;
    Change m_change;
};

class Perform final : public InstantAction {
public:
    explicit Perform(std::function<void(Node&)> function) : m_function(std::move(function)) {}

private:
    void perform(Node& target) override { m_function(target); }

    std::function<void(Node&)> m_function;
};

std::vector<Ref<Action>> withoutNulls(const std::vector<Action*>& actions) {
    // The references are taken first and the nulls dropped after, so callers may pass the null
    // result of a failed creation.
    std::vector<Ref<Action>> held(actions.begin(), actions.end());
    std::erase(held, nullptr);
    return held;
}

// Runs its steps one after the other, `rounds` times over.
class Sequence final : public Action {
public:
    static constexpr int kEndless = -1;
    Sequence(const std::vector<Action*>& steps, int rounds)
        : m_steps(withoutNulls(steps)), m_rounds(rounds) {}

    void start(Node& target) override {
        m_current = 0;
        // Without steps no round is left, which keeps `front()` and the modulo by the size from
        // ever being reached.
        m_roundsLeft = m_steps.empty() ? 0 : m_rounds;
        if (m_roundsLeft != 0) m_steps.front()->start(target);
    }

    // Time that one step leaves goes to the next in the same call: if a step returns 0.03 of a
    // 0.05 second frame, its successor is started and stepped with 0.03. No time is lost between
    // steps, however short they are.
    std::optional<float> step(const ActionRun& run, float seconds) override {
        std::optional<float> atLastRoundEnd;
        while (m_roundsLeft != 0) {
            const std::optional<float> left = m_steps[m_current]->step(run, seconds);
            // A step can run any function, and the target may be gone after it; hence the test
            // here and after `start`, before the target is used again.
            if (!left || !run.target) return std::nullopt;
            seconds = *left;
            m_current = (m_current + 1) % m_steps.size();
            // With 2 rounds the count goes 2, 1, 0 and breaks off before the first step is started
            // once more. The endless -1 is never counted down.
            if (m_current == 0 && m_roundsLeft > 0 && --m_roundsLeft == 0) break;
            m_steps[m_current]->start(*run.target);
            if (!run.target) return std::nullopt;
            // Endless rounds that take no time must still let the frame end.
            if (m_current == 0 && m_rounds == kEndless && std::exchange(atLastRoundEnd, seconds) == seconds) {
                // The variable is empty at the first round end of a call, so only a second one
                // with the same seconds left gets here. The first step has been started already,
                // and the next call goes on with it.
                return std::nullopt;
            }
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> m_steps;
    int m_rounds;
    int m_roundsLeft = 0;
    std::size_t m_current = 0;
};

class Together final : public Action {
public:
    explicit Together(const std::vector<Action*>& parts) : m_parts(withoutNulls(parts)) {}

    void start(Node& target) override {
        // Plain pointers suffice, since m_parts holds the references. The list is filled anew on
        // each start because `step` empties it.
        m_running.assign(m_parts.begin(), m_parts.end());
        for (Action* part : m_parts) part->start(target);
    }

    std::optional<float> step(const ActionRun& run, float seconds) override {
        // The part that ends last decides what is left: if two parts end in this call with 0.08
        // and 0.03 seconds over, the result is 0.03. Without parts all the time is handed back.
        float leastLeft = seconds;
        for (Action*& part : m_running) {
            if (!run.target) return std::nullopt;
            if (const std::optional<float> left = part->step(run, seconds)) {
                leastLeft = std::min(leastLeft, *left);
                // Only marked here and erased after the loop, so that the iteration stays valid.
                part = nullptr;
            }
        }
        std::erase(m_running, nullptr);
        return m_running.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<Ref<Action>> m_parts;
    std::vector<Action*> m_running;
};

Change fading(int from, int to) {
    // The cast drops the fraction: half way from 0 to 255 gives 127.
    return [from, to](Node& node, float t) { node.setOpacity(static_cast<int>(std::lerp(from, to, t))); };
}

}  // namespace

Easing Ease::in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// Mirrors `in`: at half time a rate of 2 gives 0.75 here and 0.25 there.
Easing Ease::out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

float Ease::exponentialInOut(float t) {
    // Both halves give 0.5 at t = 0.5, so the curve has no jump in the middle.
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
}

float Ease::sineInOut(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

// Passes 1 once `rest` is less than 1.7 t, at about t = 0.37, and comes back to 1 at the end. At t
// = 0.5 it gives 1.0875, so a change eased with it must bear a progress above 1.
float Ease::backOut(float t) {
    constexpr float kOvershoot = 1.7f;
    const float rest = 1 - t;
    return 1 - rest * rest * (rest - kOvershoot * t);
}

Tween* Act::tween(float seconds, Change apply) {
    // Each start gets its own copy of the function.
    return create<ChangeTween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Tween* Act::delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Tween* Act::moveTo(float seconds, Point to) {
    return create<ChangeTween>(seconds, [to](Node& start) -> Change {
        // The origin is read when the tween begins, not when it is made; in a sequence the move
        // sets out from where the steps before it left the node.
        return [from = start.position(), to](Node& node, float t) {
            node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
        };
    });
}

Tween* Act::moveBy(float seconds, Point offset) {
    // The state lives in the tween, so that an endless bob allocates nothing.
    class MoveBy final : public Tween {
    public:
        MoveBy(float seconds, Point offset) : Tween(seconds), m_offset(offset) {}

    private:
        void begin(Node& node) override { m_from = m_last = node.position(); }
        void apply(Node& node, float t) override {
            // Whatever moved the node since the last call shifts the origin too. With an offset of
            // 10 from 0, the node is at 5 at half time; if something else puts it at 8, the origin
            // becomes 3 and the move ends at 13.
            m_from += node.position() - m_last;
            m_last = m_from + m_offset * t;
            node.setPosition(m_last);
        }

        Point m_offset, m_from, m_last;
    };
    return create<MoveBy>(seconds, offset);
}

Tween* Act::scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween* Act::scaleTo(float seconds, float x, float y) {
    return create<ChangeTween>(seconds, [x, y](Node& start) -> Change {
        return [fromX = start.scaleX(), fromY = start.scaleY(), x, y](Node& node, float t) {
            node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
        };
    });
}

Tween* Act::rotateBy(float seconds, float degrees) {
    return create<ChangeTween>(seconds, [degrees](Node& start) -> Change {
        return
            [from = start.rotation(), degrees](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Tween* Act::fadeIn(float seconds) {
    return create<ChangeTween>(seconds, [](Node& start) {
        // Set at once, so the node does not show its old opacity before the first change is
        // applied.
        start.setOpacity(0);
        return fading(0, 255);
    });
}

Tween* Act::fadeOut(float seconds) {
    return tween(seconds, fading(255, 0));
}

Tween* Act::fadeTo(float seconds, int opacity) {
    return create<ChangeTween>(seconds, [opacity](Node& start) { return fading(start.opacity(), opacity); });
}

Tween* Act::blink(float seconds, int times) {
    return create<ChangeTween>(seconds, [times](Node& start) -> Change {
        return [wasVisible = start.isVisible(), times](Node& node, float t) {
            // Each of the `times` periods is hidden in its first half and visible in its second.
            // With 2 blinks, progress 0.1 hides, 0.3 shows and 0.6 hides again. The end restores
            // the visibility from the start, so a hidden node ends hidden.
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) >= 0.5f : wasVisible);
        };
    });
}

Action* Act::perform(std::function<void(Node&)> function) {
    return create<Perform>(std::move(function));
}

Action* Act::show() {
    return perform([](Node& node) { node.setVisible(true); });
}

Action* Act::hide() {
    return perform([](Node& node) { node.setVisible(false); });
}

Action* Act::sequence(const std::vector<Action*>& steps) {
    return create<Sequence>(steps, 1);
}

Action* Act::together(const std::vector<Action*>& parts) {
    return create<Together>(parts);
}

Action* Act::repeat(Action* action, int times) {
    // A negative count must not get through, as -1 would mean endless.
    return create<Sequence>(std::vector{action}, std::max(times, 0));
}

Action* Act::forever(Action* action) {
    return create<Sequence>(std::vector{action}, Sequence::kEndless);
}

}  // namespace tarvo
