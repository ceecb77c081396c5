// The update manifest: no path that it calls safe leads out of the download folder.
#include <filesystem>

#include "Classes/Scenes/Title/UpdateManifest.h"
#include "fuzz/Fuzz.h"
#include "fuzz/FuzzedEngine.h"

void tarvo::fuzzOne(std::string_view input) {
    const auto manifest = UpdateManifest::parse(input);
    if (!manifest || !manifest->isSafe()) return;
    for (const auto& file : manifest->files) {
        const std::string place = (std::filesystem::path("/download") / file.path).lexically_normal();
        mustHold(place.starts_with("/download/"), "a safe path stays in the download folder");
    }
    fuzzedEngine();
    mustHold(findStaleFiles({}, *manifest).size() == manifest->files.size(),
             "what is not installed is stale");
}
