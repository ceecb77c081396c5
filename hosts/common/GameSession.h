// One run of the engine and its application, from launch to shutdown. A process has one at a time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/java/Java.h"
#include "engine/scene/Application.h"

namespace tarvo {

struct SessionOptions {
    std::string home;       // the writable path is its folder "client"
    std::string package;    // empty: the one built beside the program
    std::string routerUrl;  // empty: the build's
    std::string language;   // see localeNamed()
    Size frame{960, 640};
    std::optional<std::uint64_t> seed;
};

// Whether a frame waits for the transfers and picture loads in flight, which makes a run repeatable.
enum class Pacing { RealTime, Lockstep };

class GameSession {
public:
    GameSession(const SessionOptions& options, std::shared_ptr<JavaSide> javaSide, Pacing pacing);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Without an application the engine runs on its own.
    void launch(Ref<Application> application);
    // Tells the application of changes only.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return m_inBackground; }

    void tick(float seconds) const;
    // Spreads the scene, and the channel's sheet over it, across that many pixels, wherever the renderer has
    // been told to draw.
    static void draw(Size pixels);
    // From pixels off the top left corner of such a picture.
    static Point toWorld(Point pixel, Size pixels);

private:
    Pacing m_pacing;
    Ref<Application> m_application;
    bool m_inBackground = false;
};

}  // namespace tarvo
