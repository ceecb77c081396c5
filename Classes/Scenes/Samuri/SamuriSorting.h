// The order in which the lists show generals.
#pragma once

#include <vector>

#include "Classes/Model/Samuri.h"

namespace tarvo {

enum class SortKey { Level = 1, Rarity, EvoRank };

struct SortSettings {
    SortKey key = SortKey::Level;
    bool ascending = true;
    bool formationFirst = false;
    bool freshFirst = false;

    // The player manager keeps one choice for all lists.
    static SortSettings load();
    void store() const;
};

// The key decides, and then the greater name link.
void sortByAscendOrDesend(std::vector<Ref<Samuri>>& generals, const SortSettings& settings);
// Those in a team, the fresh ones (the keys of `fresh`) and the rest, as far as the settings ask for groups.
void sortSamuris(std::vector<Ref<Samuri>>& generals, const SortSettings& settings, const JsonValue& fresh);

}  // namespace tarvo
