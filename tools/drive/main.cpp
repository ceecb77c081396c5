// tarvo-drive: reads one command a line and answers each with one line of JSON.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "Classes/GameApplication.h"
#include "base/Log.h"
#include "base/Text.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

using namespace tarvo;

namespace {

bool runScript(drive::Driver& driver) {
    bool allSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (trimmed(line).empty()) continue;
        const JsonValue answer = drive::runCommand(driver, line);
        allSucceeded &= answer["ok"].asBool();
        std::cout << answer.toCompact() << std::endl;
    }
    return allSucceeded;
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Driver driver;
    CLI::App commandLine(
        "Plays Tarvo without a window, by the commands on standard input (see docs/driver.md).");
    driver.options.addTo(commandLine);
    commandLine.add_option("--player", driver.options.playerFile, "New accounts start as this saved player")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--seed", driver.options.seed, "Fixes every random number of the game");
    CLI11_PARSE(commandLine, argc, argv);

    // Even a run without --seed has one, so that it can be replayed.
    if (!driver.options.seed) driver.options.seed = std::random_device()();
    driver.start(createRef<GameApplication>());
    return runScript(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::error("{}", error.what());
    return EXIT_FAILURE;
}
