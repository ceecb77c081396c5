// Entering the game, and the tutorial's progress.
#include <algorithm>

#include "server/core/Call.h"
#include "server/rules/Events.h"

namespace tarvo::server {
namespace {

constexpr std::string_view kTutorialPhases[] = {
    "tutorial_name",           "tutorial_area",      "tutorial_selectShop",
    "tutorial_LotteryCardSnd", "tutorial_samuriSyn", "tutorial_samuriMixTip",
    "tutorial_samuriEvo",      "tutorial_formation", "tutorial_battle",
};

JsonValue init(Call& call) {
    call.player.hidden["last_login_time"] = call.world.now();
    // The first init of a day finds 0 and counts; a later one finds 1 and adds nothing, however
    // often the player enters.
    if (call.player.countedToday(event::kLogin) == 0) call.player.count(event::kLogin);
    // The hooks run before the tree is read for the answer, so the client sees what they change in
    // it.
    for (const auto hook : call.world.services().onLogin) hook(call.player);
    return call.wholeTree();
}

JsonValue saveProgress(Call& call) {
    for (const auto& [phase, done] : call.object(0).asObject()) {
        // A pair passes when its phase is in the list and its value is 1, so progress can be set
        // here but not taken back.
        require(std::ranges::count(kTutorialPhases, phase) != 0 && done == 1, kBadArgument);
        call.player.tree["tutorial"][phase] = 1;
    }
    return {};
}

}  // namespace

void registerSession(Registry& registry) {
    registry.calls["player.init"] = init;
    registry.calls["tutorial.save_progress"] = saveProgress;
}

}  // namespace tarvo::server
