/*
 * Maps currency ids to picture names in one switch, and fetches a frame by looking that name up in
 * the shared frame cache.
 */
#include "Classes/Utilites/ResIcons.h"

#include "Classes/Constants/ResId.h"
#include "engine/resources/FrameCache.h"

namespace tarvo {

std::string UtilTool::getResNameBy(int resId) {
    switch (resId) {
        case RES_ID_COIN: return "ui_res_coin.png";
        case RES_ID_GOLD: return "ui_res_gold.png";
        case RES_ID_SOUL: return "ui_res_soul.png";
        case RES_ID_FP: return "ui_res_fp.png";
        case RES_ID_SP: return "ui_res_sp.png";
        default: return {};
    }
}

// An unknown id reaches the cache as an empty name.
SpriteFrame* UtilTool::getResFrameBy(int resId) {
    return FrameCache::shared().picture(getResNameBy(resId));
}

}  // namespace tarvo
