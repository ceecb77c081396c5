// A hidden window on SDL's display-less driver, in which frames are drawn in software.
#pragma once

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace tarvo::bench {

inline constexpr int kWidth = 960;
inline constexpr int kHeight = 640;

class Window {
public:
    Window() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        m_window = SDL_CreateWindow("tarvo-bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    }
    Window(const Window&) = delete;

    ~Window() {
        Renderer::shared().useNone();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* get() const { return m_window; }

private:
    SDL_Window* m_window;
};

}  // namespace tarvo::bench
