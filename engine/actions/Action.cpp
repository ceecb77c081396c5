/*
 * Advances an action by a frame's seconds and hands back those left unused once it ends, or
 * nothing while a tween is still running.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace tarvo {

std::optional<float> InstantAction::step(const ActionRun& run, float seconds) {
    perform(*run.target);
    return seconds;
}

Tween* Tween::eased(Easing easing) {
    m_easing = std::move(easing);
    return this;
}

void Tween::start(Node& target) {
    m_elapsed = 0;
    begin(target);
}

std::optional<float> Tween::step(const ActionRun& run, float seconds) {
    m_elapsed += seconds;
    // The last step applies exactly 1, without the easing. An end reached within the tolerance
    // would leave negative seconds, hence the floor at 0.
    if (m_elapsed + kTimeTolerance >= m_duration) {
        apply(*run.target, 1);
        return std::max(0.0f, m_elapsed - m_duration);
    }
    const float progress = m_elapsed / m_duration;
    apply(*run.target, m_easing ? m_easing(progress) : progress);
    return std::nullopt;
}

}  // namespace tarvo
