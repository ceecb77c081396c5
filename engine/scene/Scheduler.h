// Game time: steps the running actions and then the timers, under one time scale.
#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/Service.h"

namespace tarvo {

class Node;
struct ActionRun;

// `{}` is every frame, `{1.0f}` every second, `{5.0f, 2}` three times, `Timing::once(0.5f)` once.
struct Timing {
    static constexpr int kForever = -1;
    static constexpr Timing once(float delay) { return {delay, 0}; }

    float interval = 0;
    int repeats = kForever;  // runs after the first
    float delay = 0;         // when not 0, the wait before the first run in place of the interval
};

class Scheduler final : public Service<Scheduler> {
public:
    Scheduler();
    ~Scheduler() override;

    // The method takes the seconds since its last run, or nothing. The timer ends with its owner.
    // Scheduling a running method again only changes its interval.
    template <class Owner, class... Elapsed>
    void schedule(Owner* owner, void (Owner::*method)(Elapsed...), Timing timing = {}) {
        add(owner, keyOf(method), timing,
            [owner, method]([[maybe_unused]] float elapsed) { (owner->*method)(Elapsed(elapsed)...); });
    }

    template <class Owner, class... Elapsed>
    void unschedule(Owner* owner, void (Owner::*method)(Elapsed...)) {
        remove(owner, keyOf(method));
    }

    void unscheduleAll(const Object* owner);

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void startAction(Ref<ActionRun> run);
    // What is started during a tick first runs in the next one.
    void tick(float realSeconds);

private:
    using Key = std::array<char, sizeof(void (Object::*)())>;
    struct Timer;

    template <class Method>
    static Key keyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof(Key));
        return key;
    }

    void add(Object* owner, const Key& key, Timing timing, std::function<void(float)> callback);
    void remove(const Object* owner, const Key& key);
    Timer* find(const Object* owner, const Key& key) const;

    float m_timeScale = 1;
    std::vector<Ref<ActionRun>> m_actions;
    std::vector<std::unique_ptr<Timer>> m_timers;
};

}  // namespace tarvo
