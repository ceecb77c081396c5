// A general's pictures and badges.
#include "Classes/Model/Samuri.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "engine/resources/FrameCache.h"

#include <fmt/core.h>

namespace tarvo {
namespace {

// Looks a frame up in the shared cache by its name alone, without the folder and path step that
// picture() goes through.
SpriteFrame* cachedFrame(std::string_view name) {
    return FrameCache::shared().find(name);
}

}  // namespace

SpriteFrame* Samuri::picture(std::string_view prefix) const {
    // The prefix selects one of several images that share a base name: prefix "h" with image "12"
    // gives wjimage/h12.png.
    const std::string file = fmt::format("wjimage/{}{}.png", prefix, m_row["image"].asString());
    return FrameCache::shared().picture(getUpgradablePathFromRelativePath(file));
}

SpriteFrame* Samuri::getSamuriPhotoFrame() const {
    return picture("h");
}

SpriteFrame* Samuri::getSamuriImgFrame() const {
    return picture("");
}

SpriteFrame* Samuri::getSamuriBattleImgFrame() const {
    // Although the method is const, it also records the sid in the shared battleSamuriSids set;
    // asking twice for the same general adds nothing more.
    DatModule::sharedDatModule().battleSamuriSids.insert(m_sid);
    return picture("b");
}

SpriteFrame* Samuri::getSamuriPhotoBgFrame() const {
    return cachedFrame(fmt::format("ui_samuriNode_bg2_r{}.png", getSamuriRare()));
}

SpriteFrame* Samuri::getSamuriTypeFrame() const {
    switch (getSoldierType()) {
        case SOLDIER_FOOTMEN: return cachedFrame("ui_samuri_type_foot.png");
        case SOLDIER_CAVALRY: return cachedFrame("ui_samuri_type_cavalery.png");
        case SOLDIER_ARCHER: return cachedFrame("ui_samuri_type_archer.png");
        default: return cachedFrame("ui_samuri_type_other.png");
    }
}

SpriteFrame* Samuri::getSamuriStateFrame() const {
    // The order sets the priority: mixing hides formation, and formation hides the lock. A general
    // with none of the three has no badge, so callers must expect null.
    if (m_operationState == SAMURI_STATE_MIXED) return cachedFrame("ui_samuri_state_syning.png");
    if (getState() == SAMURI_STATE_FORMATION) return cachedFrame("ui_samuri_state_battle.png");
    return getIsLock() ? cachedFrame("ui_samuri_state_lock.png") : nullptr;
}

}  // namespace tarvo
