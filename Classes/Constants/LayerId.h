// The menu screens of the main scene. Layouts and the bottom bar's menus name them by number and by text.
#pragma once

#include <array>
#include <string_view>

namespace tarvo {

// The ids run from 0 to 2400 in steps of 100 without a gap, and LayerName relies on that. A new
// screen takes the next multiple, with its name at the same place in the array, and isLayerId()
// must then use it as the upper bound.
enum LAYER_ID : int {
    LAYER_ID_NONE = 0,
    LAYER_ID_MAIN = 100,
    LAYER_ID_SAMURILIST = 200,
    LAYER_ID_SAMURI_STRENGTH = 300,
    LAYER_ID_SAMURISYN = 400,
    LAYER_ID_SAMURI_EVO = 500,
    LAYER_ID_SHOP = 600,
    LAYER_ID_FRIENDLIST = 700,
    LAYER_ID_FRIEND_APPLY_LIST = 800,
    LAYER_ID_INFO = 900,
    LAYER_ID_SHOP_LOTTERY_CARD = 1000,
    LAYER_ID_PVP = 1100,
    LAYER_ID_PROP = 1200,
    LAYER_ID_REWARDBOX = 1300,
    LAYER_ID_SAMURI_FORMATION = 1400,
    LAYER_ID_LEVELLIST = 1500,
    LAYER_ID_RANK = 1600,
    LAYER_ID_ACHIEVEMENT = 1700,
    LAYER_ID_RECOMMEND = 1800,
    LAYER_ID_FQ = 1900,
    LAYER_ID_BOSS_LIST = 2000,
    LAYER_ID_DAILYREWARD = 2100,
    LAYER_ID_HANDBOOK = 2200,
    LAYER_ID_EQUIP = 2300,
    LAYER_ID_ENDLESS = 2400,
};

// Turns an id into its index: LAYER_ID_SHOP is 600, and 600 / 100 = 6 is the entry
// "LAYER_ID_SHOP".
inline constexpr int kLayerIdStep = 100;

// Entry i names the id i * kLayerIdStep.
inline constexpr std::array<std::string_view, 25> LayerName{
    "LAYER_ID_NONE",
    "LAYER_ID_MAIN",
    "LAYER_ID_SAMURILIST",
    "LAYER_ID_SAMURI_STRENGTH",
    "LAYER_ID_SAMURISYN",
    "LAYER_ID_SAMURI_EVO",
    "LAYER_ID_SHOP",
    "LAYER_ID_FRIENDLIST",
    "LAYER_ID_FRIEND_APPLY_LIST",
    "LAYER_ID_INFO",
    "LAYER_ID_SHOP_LOTTERY_CARD",
    "LAYER_ID_PVP",
    "LAYER_ID_PROP",
    "LAYER_ID_REWARDBOX",
    "LAYER_ID_SAMURI_FORMATION",
    "LAYER_ID_LEVELLIST",
    "LAYER_ID_RANK",
    "LAYER_ID_ACHIEVEMENT",
    "LAYER_ID_RECOMMEND",
    "LAYER_ID_FQ",
    "LAYER_ID_BOSS_LIST",
    "LAYER_ID_DAILYREWARD",
    "LAYER_ID_HANDBOOK",
    "LAYER_ID_EQUIP",
    "LAYER_ID_ENDLESS",
};

// An id that passes has an entry in LayerName. 650 is in range but fails the step, and 2500 lies
// past the end. LAYER_ID_NONE passes too.
constexpr bool isLayerId(int id) {
    return id >= LAYER_ID_NONE && id <= LAYER_ID_ENDLESS && id % kLayerIdStep == 0;
}

}  // namespace tarvo
