// The queue of news from the server, and the text that the ticker shows for each.
#include "Classes/Model/Samuri.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Text.h"

namespace tarvo {
namespace {

// Counts bytes, not characters: at three bytes each, as most Chinese characters take in UTF-8, 85
// fit.
constexpr std::size_t kMaxBroadcastBytes = 255;

// Names a player and a general.
std::string generalNews(std::string_view key, const JsonValue& entry) {
    const Samuri* general = Samuri::createWithSid(stringForInt(entry["2"].asInt()));
    // An unknown general does not suppress the news: the player's name is filled in, and two empty
    // texts keep the number of arguments the same.
    if (!general) return getString(key, {entry["1"].asString(), "", ""});
    return getString(key, {entry["1"].asString(), general->getSamuriRareStr(), general->getSamuriName()});
}

std::string newsText(const JsonValue& entry) {
    // An id without a case gives an empty text.
    switch (entry["id"].asInt()) {
        case 1: return getString("boardcast_1001", {entry["1"].asString()});
        case 2: return generalNews("boardcast_2001", entry);
        case 3: return generalNews("boardcast_3001", entry);
        case 4: return getString("boardcast_4001", {entry["1"].asString(), entry["2"].asInt()});
        case 5: return getString("boardcast_1005");
        case 6: return generalNews("boardcast_6001", entry);
        default: return {};
    }
}

}  // namespace

int DatModule::processBroadcasts(const JsonArray& entries) {
    // New entries go to the end, which keeps the oldest first. The result counts the new ones
    // alone: 3 added to a queue of 5 returns 3.
    JsonArray& queue = broadcasts.makeArray();
    queue.insert(queue.end(), entries.begin(), entries.end());
    return static_cast<int>(entries.size());
}

std::string DatModule::getBroadcastString(const JsonValue& entry) {
    return std::string(utf8Prefix(newsText(entry), kMaxBroadcastBytes));
}

}  // namespace tarvo
