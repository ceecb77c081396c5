/*
 * Binds the command line to the fields of DesktopOptions and derives the local server's settings
 * from them. Values are checked while CLI11 parses, so a bad size or router address ends the parse
 * with an error. localServer belongs after parsing, since it copies whatever the fields hold at
 * that moment.
 */
#include "hosts/desktop/device/Options.h"

#include <CLI/CLI.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Image.h"
#include "hosts/desktop/device/Device.h"

namespace tarvo {
namespace {

constexpr int kMinSide = 160;

Size parseSize(const std::string& text) {
    const std::vector<std::string> sides = splitText(text, "x");
    const auto isSide = [](const std::string& side) {
        const int length = leadingInt(side);
        // Turning the number back into text rejects anything but plain digits: "640" survives the
        // round trip, while "0640" and "640px" do not.
        return std::to_string(length) == side && length >= kMinSide && length <= Image::kMaxSide;
    };
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1])) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kMinSide, Image::kMaxSide));
    }
    return {leadingInt(sides[0]), leadingInt(sides[1])};
}

std::string checkRouter(const std::string& url) {
    // CLI11 takes an empty string from a check as success and any other text as the error message.
    return isWebAddress(url) ? "" : "expected an http or https address";
}

}  // namespace

void DesktopOptions::addTo(CLI::App& commandLine) {
    // Set before the option is added, because capture_default_str records the current value for
    // the help text.
    home = defaultHome();
    commandLine.add_option("--home", home, "Where the game and the local server keep their data")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--lang", language, "The language; default: the system's")
        ->check(CLI::IsMember({"en", "sc", "tc", "jp"}));
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { frame = parseSize(text); },
            "The frame; default: 960x640")
        ->type_name("WxH");
    commandLine.add_option("--router", routerUrl, "Use these servers in place of the local one")
        ->type_name("URL")
        ->check(checkRouter);
    commandLine.add_flag("--no-channel", noChannel,
                         "Reject the channel's login, which leaves the game's own account dialogs");
    commandLine.add_flag_callback(
        "--verbose", [] { Log::setVerbose(true); }, "Show the debug log");
}

server::ServerOptions DesktopOptions::localServer() const {
    // A package named in the options wins, and the search runs only when there is none.
    return {.home = home,
            .package = package.empty() ? findPackage() : package,
            .seed = seed,
            .noChannel = noChannel};
}

}  // namespace tarvo
