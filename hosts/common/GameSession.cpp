/*
 * Sets up the engine's shared services for one run, drives them frame by frame and takes them down
 * again. The constructor fills in the platform and the paths before launch() starts the
 * application; after that the host calls tick() and draw() for each frame. The channel's sheet is
 * drawn and closed here because the stage does not hold it.
 */
#include "hosts/common/GameSession.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Stage.h"
#include "hosts/common/ChannelSheet.h"
#include "hosts/common/Locale.h"

namespace tarvo {

GameSession::GameSession(const SessionOptions& options, std::shared_ptr<JavaSide> javaSide, Pacing pacing)
    : m_pacing(pacing) {
    Platform& platform = Platform::shared();
    platform.javaSide = std::move(javaSide);
    platform.language = localeNamed(options.language).language;
    // A given seed repeats the same random numbers; without one the clock picks them.
    platform.random = Random(options.seed.value_or(Clock::microseconds()));
    if (!options.routerUrl.empty()) platform.routerUrl = options.routerUrl;

    const std::string writablePath = options.home + "/client";
    makeFolders(writablePath);
    FileFinder::shared().setWritablePath(writablePath);
    FileFinder::shared().setPackageRoot(options.package.empty() ? findPackage() : options.package);

    // Services end youngest first, and the renderer has to outlast every texture.
    Renderer::shared();
    Stage::shared().setFrameSize(options.frame);
    HttpClient::shared().setLockstep(pacing == Pacing::Lockstep);
}

// The sheet and the stage let go of their scenes, and the application is released, while the
// services they may use still exist.
GameSession::~GameSession() {
    if (ChannelSheet* sheet = ChannelSheet::existing()) sheet->close();
    Stage::shared().end();
    m_application = nullptr;
    shutDownServices();
}

void GameSession::launch(Ref<Application> application) {
    m_application = std::move(application);
    if (m_application) m_application->onLaunch();
}

// The new state is kept even without an application, and a repeated one ends here.
void GameSession::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground || !m_application) return;
    if (inBackground) {
        TouchDispatcher::shared().cancel();
        m_application->onEnterBackground();
    } else {
        m_application->onEnterForeground();
    }
}

void GameSession::tick(float seconds) const {
    if (m_pacing == Pacing::Lockstep) TextureCache::shared().waitForLoads();
    Stage::shared().tick(seconds);
}

void GameSession::draw(Size pixels) {
    Stage& stage = Stage::shared();
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(pixels, stage.windowSize());
    stage.draw(renderer);
    if (const ChannelSheet* sheet = ChannelSheet::existing()) sheet->draw(renderer);
    renderer.endFrame();
}

// Flips y, since pixels count down and the world up: in a picture of 1920x1280 over a world of
// 960x640, pixel (480, 320) is world (240, 480).
Point GameSession::toWorld(Point pixel, Size pixels) {
    const Size window = windowSize();
    return {pixel.x * window.width / pixels.width, (pixels.height - pixel.y) * window.height / pixels.height};
}

}  // namespace tarvo
