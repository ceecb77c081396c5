// tarvo-server: the local server as a program of its own, for several clients at once.
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/Files.h"
#include "base/Log.h"
#include "server/LocalServer.h"

namespace {

constexpr int kDefaultPort = 8470;
constexpr int kHighestPort = 65535;

void serveUntilStopped(const tarvo::server::ServerOptions& options) {
    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the one that creates them, so SIGINT and SIGTERM stay pending
    // for sigwait instead of ending the process by their default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const tarvo::server::LocalServer server(options);
    fmt::print("{}\n", server.routerUrl());
    // Standard output is usually fully buffered when piped, so without the flush a program waiting
    // to read the URL could get nothing until the server ends.
    std::fflush(stdout);
    int received = 0;
    // Holds the server in scope until a stop signal comes; returning then runs its destructor,
    // which the signal's default action would skip.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    tarvo::server::ServerOptions options{
        .home = tarvo::defaultHome(), .package = tarvo::findPackage(), .port = kDefaultPort};
    bool verbose = false;

    CLI::App app("Tarvo's router, account server and game server. Prints the router's URL.");
    app.add_option("--home", options.home, "Folder whose server/ holds the store")->capture_default_str();
    app.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--player", options.playerFile, "New accounts start as this saved player");
    app.add_option("--seed", options.seed, "Fixes every game random number");
    app.add_flag("--verbose", verbose, "Show the debug log");
    // Returns from main on a parse error or --help, with the exit code CLI11 picks, so no server
    // starts then.
    CLI11_PARSE(app, argc, argv);
    tarvo::Log::setVerbose(verbose);

    try {
        serveUntilStopped(options);
    } catch (const std::exception& failure) {
        tarvo::Log::error("{}", failure.what());
        return 1;
    }
}
