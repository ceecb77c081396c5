// Runs the game in its window: the mouse is the finger, and a minimised window is in the background.
#pragma once

namespace tarvo {

class GameSession;
class Window;

// Returns when the window is closed.
void runEventLoop(const Window& window, GameSession& session);

}  // namespace tarvo
