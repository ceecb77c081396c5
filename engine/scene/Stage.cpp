#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace tarvo {
namespace {

void retire(Ref<Scene> scene) {
    if (!scene) return;
    scene->holdForFrame();
    scene->exitStage();
    scene->cleanup();
}

}  // namespace

void Stage::setFrameSize(Size pixels) {
    m_frameSize = m_windowSize = pixels;
}

void Stage::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedWidth) {
        m_windowSize = {design.width, std::ceil(m_frameSize.height * design.width / m_frameSize.width)};
    } else {
        m_windowSize = {std::ceil(m_frameSize.width * design.height / m_frameSize.height), design.height};
    }
}

void Stage::replaceScene(Scene* next, float fadeSeconds) {
    m_next = next;
    m_nextFadeSeconds = fadeSeconds;
}

void Stage::afterFade(std::function<void()> callback) {
    if (!m_fading) return callback();
    m_afterFade.push_back(std::move(callback));
}

void Stage::post(std::function<void()> task) {
    const std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(task));
}

void Stage::addPoll(Object* owner, std::function<void()> poll) {
    m_polls.push_back({owner, std::move(poll)});
}

void Stage::tick(float seconds) {
    if (!m_running) return;
    runPostedTasks();
    // A poll may start a service that adds another.
    for (std::size_t i = 0; i < m_polls.size(); ++i) {
        if (const Poll poll = m_polls[i]; poll.owner) poll.run();
    }
    Scheduler::shared().tick(seconds);

    m_fadeElapsed += seconds * Scheduler::shared().timeScale();
    if (m_next) beginFade();
    if (m_fading && m_fadeElapsed + kTimeTolerance >= m_fadeSeconds) endFade();
    Object::releaseFrameHolds();
}

void Stage::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(m_postMutex);
        tasks.swap(m_posted);
    }
    for (const auto& task : tasks) task();
}

void Stage::beginFade() {
    TouchDispatcher::shared().setEnabled(false);
    retire(std::exchange(m_outgoing, nullptr));  // of a fade that is cut short
    m_outgoing = std::exchange(m_scene, std::exchange(m_next, nullptr));
    m_fading = true;
    m_fadeSeconds = m_nextFadeSeconds;
    m_fadeElapsed = 0;
    m_scene->enterStage();
}

void Stage::endFade() {
    retire(std::exchange(m_outgoing, nullptr));
    m_fading = false;
    TouchDispatcher::shared().setEnabled(true);
    m_scene->finishEntering();
    for (const auto& callback : std::exchange(m_afterFade, {})) callback();
}

void Stage::draw(Renderer& renderer) {
    const float progress = m_fading ? m_fadeElapsed / m_fadeSeconds : 1;
    if (Scene* shown = progress < 0.5f ? m_outgoing : m_scene) shown->visit(renderer, {});
    if (!m_fading) return;
    const float darkness = std::clamp(1 - std::abs(2 * progress - 1), 0.0f, 1.0f);
    renderer.fillRect({{}, m_windowSize}, {0, 0, 0, static_cast<std::uint8_t>(darkness * 255)});
}

void Stage::end() {
    m_next = nullptr;
    m_fading = false;
    m_afterFade.clear();
    retire(std::exchange(m_outgoing, nullptr));
    retire(std::exchange(m_scene, nullptr));
    Object::releaseFrameHolds();
}

}  // namespace tarvo
