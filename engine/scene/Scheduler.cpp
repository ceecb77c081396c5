/*
 * Steps actions first and then timers on each tick, both with time scaled by m_timeScale. Whatever
 * ends during a tick is only marked, by a null target or owner, and swept out after both loops.
 * Callbacks may therefore start and stop things freely while the lists are being walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace tarvo {
namespace {

// The run is taken by value because a step may start another action, and the growing list would
// leave a reference dangling.
void stepAction(const Ref<ActionRun> run, float seconds) {
    const Ref<Node> target = run->target;
    if (!target || !target->isOnStage()) return;
    if (run->action->step(*run, seconds)) run->target = nullptr;
}

}  // namespace

struct Scheduler::Timer {
    void step(float seconds) {
        const Ref<Object> held = owner.get();
        if (!held || (node && !node->isOnStage())) return;
        waited += seconds;
        sinceLastRun += seconds;
        const float wait = timing.delay > 0 ? timing.delay : timing.interval;
        // With an interval of 1 and ticks of 0.4, the third tick reaches 1.2, runs the timer and
        // carries 0.2 over. After a stall of 5 seconds only 0.5 is carried.
        if (waited + kTimeTolerance < wait) return;
        // The remainder keeps a countdown true; a long stall does not become a burst of runs.
        waited = std::min(waited - wait, timing.interval / 2);
        timing.delay = 0;
        // Tested before the countdown, so 2 repeats mean three runs. The owner is cleared before
        // the last callback, which can then schedule the same key as a new timer.
        if (timing.repeats == 0) owner = nullptr;
        if (timing.repeats > 0) --timing.repeats;
        callback(std::exchange(sinceLastRun, 0));
    }

    Weak<Object> owner;  // null once the timer has ended
    const Node* node;    // the owner, if it is one
    Key key;
    Timing timing;
    std::function<void(float)> callback;
    float waited = 0;
    float sinceLastRun = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Object* owner, const Key& key) const {
    for (const auto& timer : m_timers) {
        if (timer->owner == owner && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::add(Object* owner, const Key& key, Timing timing, std::function<void(float)> callback) {
    // A timer that is already running takes only the new interval; its delay, repeats and callback
    // stay as they were.
    if (Timer* running = find(owner, key)) {
        running->timing.interval = timing.interval;
        return;
    }
    m_timers.push_back(
        std::make_unique<Timer>(Timer{owner, as<Node>(owner), key, timing, std::move(callback)}));
}

void Scheduler::remove(const Object* owner, const Key& key) {
    if (Timer* timer = find(owner, key)) timer->owner = nullptr;
}

void Scheduler::unscheduleAll(const Object* owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner == owner) timer->owner = nullptr;
    }
}

void Scheduler::startAction(Ref<ActionRun> run) {
    m_actions.push_back(std::move(run));
}

void Scheduler::tick(float realSeconds) {
    const float seconds = realSeconds * m_timeScale;
    // Counts taken up front leave what is added during this tick to the next one. Indices stay
    // valid when the lists grow.
    const std::size_t actionCount = m_actions.size();
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < actionCount; ++i) stepAction(m_actions[i], seconds);
    for (std::size_t i = 0; i < timerCount; ++i) m_timers[i]->step(seconds);

    // An ended action lets go of what its callbacks captured, which may be its own node.
    for (ActionRun* run : m_actions) {
        if (run->target) continue;
        // Held a little longer, so that letting go here does not destroy the action in the middle
        // of the loop.
        run->action->holdForFrame();
        run->action = nullptr;
    }
    std::erase_if(m_actions, [](const ActionRun* run) { return !run->action; });
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
}

}  // namespace tarvo
