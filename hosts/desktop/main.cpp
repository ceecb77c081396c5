// tarvo: the game in a window, with the local server inside it unless a router is named.
#include <CLI/CLI.hpp>

#include "Classes/GameApplication.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "hosts/common/Locale.h"
#include "hosts/desktop/EventLoop.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/device/DesktopJava.h"
#include "hosts/desktop/device/Options.h"

using namespace tarvo;

namespace {

// Takes the options by value because the local server's address may be filled in here.
void play(DesktopOptions options) {
    const Window window(options.frame);
    // Declared before the session, so it is destroyed after it and the session never outlives its
    // server. It stays empty when a router is named.
    std::optional<server::LocalServer> localServer;
    if (options.routerUrl.empty()) options.routerUrl = localServer.emplace(options.localServer()).routerUrl();

    const auto java = std::make_shared<DesktopJava>(options.home, localeNamed(options.language).text);
    GameSession session(options, java, Pacing::RealTime);
    window.takeRenderer();
    Audio::shared().openDevice();
    session.launch(createRef<GameApplication>());
    runEventLoop(window, session);
}

}  // namespace

// The try block covers the whole of main, so an exception from setting up the options is logged
// too.
int main(int argc, char** argv) try {
    DesktopOptions options;
    CLI::App commandLine("Tarvo, a card game of the Three Kingdoms.");
    options.addTo(commandLine);
    // The macro returns from main itself on a parse error or a help request, with CLI11's exit
    // code.
    CLI11_PARSE(commandLine, argc, argv);

    play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::error("{}", error.what());
    return EXIT_FAILURE;
}
