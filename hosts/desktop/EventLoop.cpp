/*
 * Feeds SDL's events to the game and paces its frames. Each round empties the event queue, then
 * ticks the session by the time passed, draws, and sleeps out the rest of the frame. In the
 * background it blocks until an event comes, and neither ticks nor draws.
 */
#include "hosts/desktop/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"
#include "hosts/common/GameSession.h"
#include "hosts/desktop/Window.h"

namespace tarvo {
namespace {

// After a stall, or a time in the background, the game goes on from where it was.
constexpr double kLongestStep = 0.25;

void onMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point location = window.toWorld(event.x, event.y);
    if (event.state == SDL_RELEASED) return TouchDispatcher::shared().end(location);
    Log::debug("touch at {:.0f} {:.0f}", location.x, location.y);
    TouchDispatcher::shared().begin(location);
}

// Only editing keys are handled here; typed characters arrive as SDL_TEXTINPUT, and taking them
// here as well would enter them twice.
void onKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Keyboard::shared().deleteBackward();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Keyboard::shared().insertText("\n");
        case SDLK_ESCAPE: return Keyboard::shared().close();
        default: return;
    }
}

// One restore can bring several of these events, which is harmless as the session acts on changes
// only.
void onWindowChange(GameSession& session, int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) session.setInBackground(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
        change == SDL_WINDOWEVENT_SHOWN) {
        session.setInBackground(false);
    }
}

void handle(const Window& window, GameSession& session, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(window, event.button);
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                TouchDispatcher::shared().move(window.toWorld(event.motion.x, event.motion.y));
            }
            return;
        case SDL_KEYDOWN: return onKey(event.key.keysym.sym);
        case SDL_TEXTINPUT: return Keyboard::shared().insertText(event.text.text);
        case SDL_TEXTEDITING: return Keyboard::shared().setComposition(event.edit.text);
        case SDL_WINDOWEVENT: return onWindowChange(session, event.window.event);
        default: return;
    }
}

// Returns at once when the time has already passed, so a late frame is followed directly by the
// next.
void sleepUntil(double steadySeconds) {
    const double left = steadySeconds - Clock::steadySeconds();
    if (left > 0) SDL_Delay(static_cast<Uint32>(std::lround(left * 1000)));
}

}  // namespace

void runEventLoop(const Window& window, GameSession& session) {
    Keyboard::shared().setInputListener([&window](std::optional<Rect> area) { window.editText(area); });
    for (double frameStart = Clock::steadySeconds();;) {
        // Given no place to store it, SDL leaves the event in the queue, and the loop below
        // handles it.
        if (session.isInBackground()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            handle(window, session, event);
        }
        // frameStart stays as it was, so the first step afterwards spans the whole pause and is
        // cut to kLongestStep: ten seconds away move the game on by 0.25.
        if (session.isInBackground()) continue;

        const double previous = std::exchange(frameStart, Clock::steadySeconds());
        session.tick(static_cast<float>(std::min(frameStart - previous, kLongestStep)));
        window.draw();
        // Counted from the start of the frame, so the work is part of the interval: at 1/60 s, 10
        // ms of work leaves a sleep of about 7 ms.
        sleepUntil(frameStart + Stage::shared().frameInterval());
    }
}

}  // namespace tarvo
