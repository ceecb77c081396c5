// The item ids of the currencies.
#pragma once

namespace tarvo {

enum RES_ID : int {
    RES_ID_COIN = 900001,
    RES_ID_GOLD = 900002,
    RES_ID_SOUL = 900003,
    RES_ID_FP = 900004,
    RES_ID_SP = 900005,
};

}  // namespace tarvo
