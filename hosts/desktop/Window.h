// The game's window. The frame keeps its shape at any window size, with black bars where they differ.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace tarvo {

class Window {
public:
    // Throws std::runtime_error when there is no display.
    explicit Window(Size frame);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Makes the running session's renderer draw here; that session must end before the window does.
    void takeRenderer() const;
    void draw() const;

    Point toWorld(int x, int y) const;
    // Takes text input, with an input method's candidates beside that world rectangle, or stops taking it.
    void editText(std::optional<Rect> area) const;

private:
    // Where the frame lies, in pixels from the window's top left corner.
    Rect view() const;

    Size m_frame;
    SDL_Window* m_window = nullptr;
};

}  // namespace tarvo
