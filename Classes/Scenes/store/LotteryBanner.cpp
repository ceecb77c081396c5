/*
 * Fills one banner of the card draw from a table row: revalidate sets the picture and the texts,
 * and showGenerals puts the row's generals on figures that the layout already holds.
 */
#include "Classes/Scenes/store/LotteryBanner.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

namespace tarvo {

void LotteryBanner::bind(Binder& b) {
    b.member("m_picture", m_picture);
    b.member("m_generals", m_generals);
    b.member("m_name", m_name);
    b.member("m_motto", m_motto);
    b.member("m_selection", m_selection);
}

void LotteryBanner::revalidate(const JsonValue& row) {
    m_picture->setNormalPicture(getUpgradablePathFromRelativePath(row["image"].asString() + ".png"));
    m_name->setString(row["name"].asString());
    m_motto->setString(row["motto"].asString());
    showGenerals(row["generals"].asString());
}

// Each figure hangs from its place in the layout and is cut off at the banner's lower edge.
void LotteryBanner::showGenerals(const std::string& sids) {
    int tag = 0;
    for (const std::string& sid : split(sids, ",")) {
        // The places are tagged from 1 on. Generals beyond the last place are left out.
        auto* figure = m_generals->childByTag<Sprite>(++tag);
        if (!figure) return;
        figure->setFrame(GamePlayerMgr::getSamuriImgFrameBySid(leadingInt(sid)));
        // The height is the figure's distance from the lower edge in the picture's own points: at
        // y 120 and scale 0.5, it is 240 points, drawn 120 high. pictureSize must be the new
        // figure's, so the frame is set first.
        figure->setTextureRect({{}, {figure->pictureSize().width, figure->position().y / figure->scaleY()}});
    }
}

}  // namespace tarvo
