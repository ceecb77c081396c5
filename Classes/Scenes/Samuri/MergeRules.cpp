/*
 * Works out the numbers and permissions of merging and evolving from the generals' own values and
 * the level-up table, and keeps no state between calls.
 */
#include "Classes/Scenes/Samuri/MergeRules.h"

#include <algorithm>

#include "Classes/Model/Samuri.h"
#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {
namespace {

constexpr double kExpPerLevel = 0.6;
constexpr int kEvoCoinsPerRarity = 1000;

float toFloat(const JsonValue& text) {
    return static_cast<float>(text.parseDouble());
}

}  // namespace

// With bit 1, rarec 0.1, baseexp 100 and a level 10 material one rarity above the target at equal
// rank, the factor is 1.1 and the result 100 * 1.1 * 6 = 660.
float caculateExp(const JsonValue& levelup, const Samuri& target, const Samuri& material) {
    float factor = toFloat(levelup["bit"]);
    factor +=
        static_cast<float>(material.getSamuriRare() - target.getSamuriRare()) * toFloat(levelup["rarec"]);
    factor += static_cast<float>(material.getEvoRank() - target.getEvoRank()) * toFloat(levelup["evoc"]);
    auto exp = static_cast<float>(toFloat(levelup["baseexp"]) * factor * (material.getLv() * kExpPerLevel));
    exp = std::max(exp, toFloat(levelup["lowestexp"]));

    const std::string sid = stringForInt(material.getSID());
    // A row for this very general replaces the computed value, even one raised to the lowest
    // experience.
    for (const JsonValue& row : levelup["base"].asArray()) {
        if (row["id"].asString() == sid) exp = toFloat(row["exp"]);
    }
    return exp;
}

int getEvoUseCoin(const Samuri& general) {
    // Rarity 3 at rank 1 costs 3 * 1000 * 3 = 9000.
    return general.getSamuriRare() * kEvoCoinsPerRarity * (2 * general.getEvoRank() + 1);
}

float levelProgress(const Samuri& general) {
    if (general.getLv() >= general.getMaxLv()) return 1;
    // The experience is a running total, so the current level's threshold comes off first.
    const float gained =
        static_cast<float>(general.getExp()) - getMaxExpByLevel(general.getLv(), general.getSID());
    return std::min(gained / general.getNeededExpToNextLevel(), 1.0f);
}

bool canBeConsumedForEvo(const Samuri& target, const JsonValue& record) {
    return record["sid"].asInt() == target.getSID();
}

bool isExpendable(const Samuri& general) {
    return !general.getIsLock() && general.getState() != SAMURI_STATE_FORMATION;
}

}  // namespace tarvo
