// An ordinary start finds the installed files unchanged by their listed digests, and reads none of them.
// A manifest that lists one file many times has it read once.
#include "Classes/Scenes/Title/UpdateManifest.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Files.h"
#include "bench/Hub.h"
#include "engine/resources/FileFinder.h"

namespace tarvo::bench {
namespace {

// Against the manifest of the update that the hub's start has installed, or against none.
template <bool againstInstalled>
void compareFiles(benchmark::State& state) {
    const Hub hub([](JsonValue&) {});
    const auto text = readFile(FileFinder::shared().writablePath() + "hot_update_file.json");
    const UpdateManifest installed = UpdateManifest::parse(text.value_or("")).value_or(UpdateManifest{});
    const UpdateManifest before = againstInstalled ? installed : UpdateManifest{};
    for (auto _ : state) {
        const auto stale = findStaleFiles(before, installed);
        if (!stale.empty()) state.SkipWithError("an installed file differs from its listed digest");
    }
}

const Figure kComparison({"comparing an unchanged download folder", compareFiles<true>},
                         {"digesting every file in it", compareFiles<false>}, 0.1);

// A manifest as long as its bound allows, that lists the largest installed file over and over with a wrong
// digest, so that every entry is stale.
void compareOneFileListedAgain(benchmark::State& state) {
    const Hub hub([](JsonValue&) {});
    const auto text = readFile(FileFinder::shared().writablePath() + "hot_update_file.json");
    const UpdateManifest installed = UpdateManifest::parse(text.value_or("")).value_or(UpdateManifest{});
    UpdateManifest::Entry largest;
    std::size_t largestSize = 0;
    for (const auto& file : installed.files) {
        const std::size_t size = readFile(getUpgradablePathFromRelativePath(file.path)).value_or("").size();
        if (size > largestSize) largest = file, largestSize = size;
    }
    largest.md5 = "wrong";
    const UpdateManifest listedAgain{0, std::vector(UpdateManifest::kMaxFiles, largest)};
    for (auto _ : state) {
        const auto stale = findStaleFiles(UpdateManifest{}, listedAgain);
        if (stale.size() != UpdateManifest::kMaxFiles) state.SkipWithError("a listed file was not stale");
    }
}

const Figure kListedAgain({"comparing 4,096 entries of the largest file", compareOneFileListedAgain},
                          {"digesting every file in it", compareFiles<false>}, 0.1);

}  // namespace
}  // namespace tarvo::bench
