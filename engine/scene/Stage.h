// The frame loop's other half: holds the running scene, fades to the next and knows the window's size.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace tarvo {

enum class ResolutionPolicy { FixedWidth, FixedHeight };

class Stage final : public Service<Stage> {
public:
    // The frame is the host's surface in pixels at launch; the window is the same surface in points.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels);
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size windowSize() const { return m_windowSize; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    // A stopped stage ignores tick().
    void setRunning(bool running) { m_running = running; }

    // Starts at the end of this tick with a fade through black; also shows the first scene.
    void replaceScene(Scene* next, float fadeSeconds = 0);
    // During a fade, the incoming scene.
    Scene* scene() const { return m_scene; }
    bool isFading() const { return m_fading; }
    // Runs at once when there is no fade.
    void afterFade(std::function<void()> callback);

    // Runs the task at the start of the next tick. The only call that other threads may make.
    void post(std::function<void()> task);
    // Polled at the start of every tick while the owner lives: how transfers and loads come home.
    void addPoll(Object* owner, std::function<void()> poll);

    // One frame: posted tasks, polls, actions, timers, the fade, then the release of the frame's holds.
    void tick(float seconds);
    void draw(Renderer& renderer);

    // Takes the scenes off the stage; a host calls it before shutDownServices().
    void end();

private:
    struct Poll {
        Weak<Object> owner;
        std::function<void()> run;
    };

    void runPostedTasks();
    void beginFade();
    void endFade();

    Size m_frameSize{960, 640};
    Size m_windowSize{960, 640};
    float m_frameInterval = 1.0f / 60;
    bool m_running = true;

    Ref<Scene> m_scene;
    Ref<Scene> m_outgoing;
    Ref<Scene> m_next;
    float m_nextFadeSeconds = 0;
    bool m_fading = false;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    std::vector<std::function<void()>> m_afterFade;

    std::vector<Poll> m_polls;
    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
};

inline Size windowSize() {
    return Stage::shared().windowSize();
}

}  // namespace tarvo
