// tarvo-bake: turns the content's sources into the package that the game loads.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/Crypto.h"
#include "base/Files.h"
#include "tools/bake/Bakery.h"

int main(int argc, char** argv) {
    tarvo::bake::BakeOptions options;
    bool verbose = false;
    CLI::App app("Turns Tarvo's content into the package that the game loads.");
    app.add_option("content", options.content, "The folder of sources")->required();
    app.add_option("package", options.package, "The folder to bring up to date")->required();
    app.add_option("--cache", options.cache, "Where rendered pictures are kept; default: beside the package");
    app.add_option("--contact-sheet", options.contactSheet, "Also draw all generals and items into this PNG");
    app.add_flag("--strips", options.filmStrips, "Also draw a film strip of each effect into strips/");
    app.add_flag("--verbose", verbose, "List the files made");
    // Leaves main at this point when the arguments do not parse or help was asked for.
    CLI11_PARSE(app, argc, argv);
    // For the package "out/game" this is "out/game/../picture-cache", a neighbour of the package
    // and not a part of it.
    if (options.cache.empty()) options.cache = options.package + "/../picture-cache";
    // The program's own bytes serve as its version, so a rebuilt tool with different code counts
    // as a different baker without anyone raising a number.
    options.bakerVersion = tarvo::md5Text(tarvo::readFile("/proc/self/exe").value_or(""));

    const auto result = tarvo::bake::bake(options);
    if (verbose) {
        for (const auto& path : result.made) fmt::print("{}\n", path);
    }
    for (const auto& fault : result.faults) fmt::print(stderr, "{}\n", fault);
    // Faults go to stderr and make the exit code 1, so a build script can tell a faulty bake from
    // a good one.
    return result.faults.empty() ? 0 : 1;
}
