/*
 * Sorts generals in two steps: sortSamuris() splits them into groups, and sortByAscendOrDesend()
 * orders the members of one group by the chosen key. The groups are then joined again in the
 * caller's vector. SortSettings carries the choice between the player manager and the sort.
 */
#include "Classes/Scenes/Samuri/SamuriSorting.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Classes/Manager/GamePlayerMgr.h"

namespace tarvo {
namespace {

// The order of these values is the order of the groups in the list, because the std::map in
// sortSamuris() walks its keys upwards.
enum class Group { Formation, Fresh, Rest };

// Formation is tested first, so with both settings on, a fresh general in a team counts as
// Formation. With formationFirst off he counts as Fresh.
Group groupOf(const Samuri& general, const SortSettings& settings, const JsonValue& fresh) {
    if (settings.formationFirst && general.getState() == SAMURI_STATE_FORMATION) return Group::Formation;
    return settings.freshFirst && !fresh[general.getUID()].isNull() ? Group::Fresh : Group::Rest;
}

int valueOf(const Samuri& general, SortKey key) {
    switch (key) {
        case SortKey::Level: return general.getLv();
        case SortKey::Rarity: return general.getSamuriRare();
        case SortKey::EvoRank: return general.getEvoRank();
    }
    // Reached for a key outside the enum, which load() can produce from a stored number; all
    // generals then tie and the name link decides.
    return 0;
}

// Read once for each general, since every getter is a lookup in a record.
struct Place {
    int value;
    // A view, so the text behind getNameLink() has to live until the sort is done.
    std::string_view nameLink;
    Ref<Samuri> general;

    bool operator<(const Place& other) const {
        // The name links are swapped between the sides, so that the greater one comes first: with
        // equal values, "b" stands before "a".
        return std::tie(value, other.nameLink) < std::tie(other.value, nameLink);
    }
};

}  // namespace

SortSettings SortSettings::load() {
    const GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    return {static_cast<SortKey>(player.getOrderOfSamuri()), player.getIsAcendingOfSamuri(),
            player.getisFormationOfSamuri(), player.getisFreshOfSamuri()};
}

void SortSettings::store() const {
    GamePlayerMgr& player = GamePlayerMgr::sharedPlayer();
    player.setOrderOfSamuri(static_cast<int>(key));
    player.setIsAcendingOfSamuri(ascending);
    player.setisFormationOfSamuri(formationFirst);
    player.setisFreshOfSamuri(freshFirst);
}

void sortByAscendOrDesend(std::vector<Ref<Samuri>>& generals, const SortSettings& settings) {
    std::vector<Place> places;
    places.reserve(generals.size());
    for (Samuri* general : generals) {
        const int value = valueOf(*general, settings.key);
        // Descending order negates the value instead of reversing the result: levels 10 and 30
        // become -10 and -30, and 30 comes first. The name links thus keep their order in both
        // directions.
        places.push_back({settings.ascending ? value : -value, general->getNameLink(), general});
    }
    std::stable_sort(places.begin(), places.end());
    std::transform(places.begin(), places.end(), generals.begin(),
                   [](const Place& place) { return place.general; });
}

void sortSamuris(std::vector<Ref<Samuri>>& generals, const SortSettings& settings, const JsonValue& fresh) {
    std::map<Group, std::vector<Ref<Samuri>>> groups;
    for (Samuri* general : generals) groups[groupOf(*general, settings, fresh)].emplace_back(general);
    // The groups hold references of their own, so emptying the vector releases no general.
    generals.clear();
    for (auto& [group, members] : groups) {
        sortByAscendOrDesend(members, settings);
        generals.insert(generals.end(), members.begin(), members.end());
    }
}

}  // namespace tarvo
