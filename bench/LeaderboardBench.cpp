// A long ranking must scroll as smoothly as a short one.
#include "Classes/Scenes/Pvp/LeaderBoard/UILeaderBorad.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "bench/Hub.h"

namespace tarvo::bench {
namespace {

// Scores fall by one with each rank: of 50 players the first has 49 and the last 0.
JsonArray ranking(int players) {
    const JsonArray& roster = getRows(&DatModule::wjbase);
    JsonArray entries;
    for (int rank = 1; rank <= players; ++rank) {
        // The remainder keeps the roster index in range, so icons repeat when there are more
        // players than generals.
        entries.push_back(JsonObject{{"rank", rank},
                                     {"name", jointStringAndInt("Lord", rank)},
                                     {"score", players - rank},
                                     {"embattle_icon_sid", roster[rank % roster.size()]["id"].parseInt()},
                                     {"friend_status", -1}});
    }
    return entries;
}

template <int players>
void scrollRanking(benchmark::State& state) {
    Hub hub([](JsonValue&) {});
    hub.goTo(LAYER_ID_RANK);
    hub.until("PvpListNode");
    // The made-up entries go straight to the panel, once the list's node has appeared.
    hub.find<UILeaderBorad>("UILeaderBorad")->showRanking(ranking(players));
    hub.keepScrolling(state, "UILeaderBorad TableView");
}

// A hundred times as many entries may make a frame at most half as long again.
const Figure kScroll({"a scrolling frame of a leaderboard of 5,000", scrollRanking<5000>},
                     {"of 50", scrollRanking<50>}, 1.5);

}  // namespace
}  // namespace tarvo::bench
