/*
 * Opens the SDL window and converts between its pixels and the game's world. view() is the base
 * for drawing, touches and text input, so they agree on where the frame lies after a resize.
 * takeRenderer() has to come before draw(), which sets the viewport on the window's renderer.
 */
#include "hosts/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "hosts/common/GameSession.h"

namespace tarvo {
namespace {

// The window shrinks to a third of its first size at most: 960x640 to 320x213.
constexpr int kSmallestFraction = 3;

// Without a display SDL falls back on drivers that show nothing; they count only when asked for by name.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (asked && *asked) || (driver != "offscreen" && driver != "dummy");
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.minX()), static_cast<int>(rect.minY()), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height)};
}

}  // namespace

Window::Window(Size frame) : m_frame(frame) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The driver has a name only once the subsystem is up, so hasDisplay() must come second.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        throw std::runtime_error("there is no display to open the window on; tarvo-drive plays without one");
    }
    const SDL_Rect box = toSdl({{}, frame});
    m_window = SDL_CreateWindow("Tarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.w, box.h,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, box.w / kSmallestFraction, box.h / kSmallestFraction);
    // SDL can start out with text input on; here it stays off until editText() gets an area.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::takeRenderer() const {
    if (!Renderer::shared().useWindow(m_window)) throw std::runtime_error("the window cannot be drawn in");
}

// The smaller ratio fits the frame in both directions. A 960x640 frame in a 1200x640 window keeps
// scale 1 and starts at x = 120, with a bar of 120 on either side.
Rect Window::view() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const Size whole{width, height};
    const float scale = std::min(whole.width / m_frame.width, whole.height / m_frame.height);
    const Size size{std::round(m_frame.width * scale), std::round(m_frame.height * scale)};
    return {whole.center() - size.center(), size};
}

void Window::draw() const {
    const Rect area = view();
    const SDL_Rect viewport = toSdl(area);
    SDL_RenderSetViewport(SDL_GetRenderer(m_window), &viewport);
    GameSession::draw(area.size);
}

// A point on a bar gives world coordinates outside the window's area; they are not clamped.
Point Window::toWorld(int x, int y) const {
    const Rect area = view();
    return GameSession::toWorld(Point{x, y} - area.origin, area.size);
}

void Window::editText(std::optional<Rect> area) const {
    if (!area) return SDL_StopTextInput();
    const Rect frame = view();
    const float scale = frame.size.height / windowSize().height;
    // The negative scale turns y over, and maxY() puts world zero at the frame's lower edge: at
    // scale 1 in a frame 640 high from the top, world y 100 is pixel 540.
    const Affine toPixels{scale, 0, 0, -scale, frame.minX(), frame.maxY()};
    const SDL_Rect box = toSdl(toPixels.bounds(*area));
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

}  // namespace tarvo
