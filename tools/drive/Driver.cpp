// The driver's life, its time and its eyes.
#include "tools/drive/Driver.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "hosts/common/Locale.h"
#include "tools/drive/Tree.h"

namespace tarvo::drive {
namespace {

// Runs one game session in lockstep with a stepped clock, and a local server for it unless a
// router is named. Here time moves through skip() alone: frame() builds on it, and wait() and
// runUntil() on frame(), so waits are counted in game time. start() has to come before frame(), as
// session() throws without a session.
constexpr double kMicrosecond = 1e-6;

int framesPerSecond() {
    return static_cast<int>(std::lround(1 / Stage::shared().frameInterval()));
}

// Rounds to the nearest frame: at 30 frames a second 0.5 s is 15 frames, and 0.01 s is none.
long framesIn(double seconds) {
    return std::lround(seconds * framesPerSecond());
}

}  // namespace

Driver::Driver() {
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::useStepped(kStartTime);
}

// The session goes before the server it talks to, and real time returns only after both.
Driver::~Driver() {
    stop();
    stopServer();
    Clock::useReal();
}

void Driver::start(Ref<Application> application) {
    stop();
    // A copy takes the local router's address, so options.routerUrl stays empty and a later
    // start() uses the same server again.
    SessionOptions sessionOptions = options;
    if (options.withServer && options.routerUrl.empty()) {
        server::ServerOptions serverOptions = options.localServer();
        serverOptions.playerFile = options.playerFile;
        serverOptions.throwaway = options.throwaway;
        // Kept across restarts, so a changed playerFile or throwaway counts only after
        // stopServer().
        if (!m_server) m_server = std::make_unique<server::LocalServer>(serverOptions);
        sessionOptions.routerUrl = m_server->routerUrl();
    }
    m_java = std::make_shared<RecordedJava>(options.home, localeNamed(options.language).text);
    m_session = std::make_unique<GameSession>(sessionOptions, m_java, Pacing::Lockstep);
    m_session->launch(std::move(application));
}

void Driver::stop() {
    m_session.reset();
}

server::LocalServer& Driver::server() const {
    if (!m_server) throw DriveError("no local server is running");
    return *m_server;
}

GameSession& Driver::session() const {
    if (!m_session) throw DriveError("the game has not been started");
    return *m_session;
}

void Driver::frame() {
    const GameSession& running = session();
    // The clock moves first, so that the tick sees the new time.
    skip(1.0 / framesPerSecond());
    running.tick(Stage::shared().frameInterval());
    GameSession::draw(Stage::shared().frameSize());
}

void Driver::skip(double seconds) {
    // The clock counts microseconds; what it cannot take is carried on, so that thirty frames make a second.
    const double wanted = seconds + m_clockRemainder;
    // At 30 frames a second the steps are 33333, 33334 and 33333 microseconds, which leaves no
    // remainder after three frames.
    const double step = std::round(wanted / kMicrosecond) * kMicrosecond;
    m_clockRemainder = wanted - step;
    Clock::advance(step);
}

void Driver::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

// The condition is tested before each frame and once more after the last: one that already holds
// costs no frame, and a patience of 0 tests once.
void Driver::runUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    for (long left = framesIn(patience); !condition(); --left) {
        if (left <= 0) fail(fmt::format("waited {:g} s in vain for {}", patience, what));
        frame();
    }
}

Node* Driver::until(std::string_view selector, double patience) {
    runUntil([&] { return isShown(selector); }, selector, patience);
    return find(selector);
}

void Driver::gone(std::string_view selector, double patience) {
    runUntil([&] { return !isShown(selector); }, fmt::format("{} to go", selector), patience);
}

Node* Driver::scene() const {
    return isStarted() ? Stage::shared().scene() : nullptr;
}

std::string Driver::textOf(const Target& target) const {
    for (const Node* node : visibleNodes(nodeOf(target))) {
        if (std::string text = node->displayedText(); !text.empty()) return text;
    }
    return {};
}

Image Driver::picture() {
    Renderer& renderer = Renderer::shared();
    renderer.useMemory();
    // Draws the scene as it stands, without a tick, so the clock does not move.
    GameSession::draw(Stage::shared().frameSize());
    Image picture = renderer.picture();
    renderer.useNone();
    return picture;
}

void Driver::shot(const std::string& pngPath) {
    if (!picture().savePng(pngPath)) throw DriveError("cannot write " + pngPath);
}

void Driver::fail(const std::string& reason) const {
    throw DriveError(reason, treeAsText(scene()));
}

}  // namespace tarvo::drive
