// A row of the formula table: what a piece of equipment is forged from, at what price and with what chance.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace tarvo {

struct Formula {
    struct Material {
        std::string itemId;
        int count;
    };

    static Formula withId(const std::string& id);
    explicit Formula(const JsonValue& row);

    // In percent, after that many earlier tries.
    float coinRate(int tries) const;
    float goldRate(int tries) const;
    // Each material must come out of a single stack that nobody wears.
    bool isHasFormulaonItem(const JsonValue& pack) const;

    std::vector<Material> materials;
    bool hasAllCounts;
    std::string productId;
    std::string cost;
    int costType;
    std::string goldCost;

private:
    float uncappedRate(int tries) const { return static_cast<float>(m_rate + m_rateAdd * tries); }

    double m_rate;
    double m_rateAdd;
    double m_rateTop;
};

// "Success rate:35%"
std::string rateText(float percent);

}  // namespace tarvo
