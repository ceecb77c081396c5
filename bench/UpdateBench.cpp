// An ordinary start finds the installed files unchanged by their listed digests, and reads none of them.
#include "Classes/Scenes/Title/UpdateManifest.h"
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

}  // namespace
}  // namespace tarvo::bench
