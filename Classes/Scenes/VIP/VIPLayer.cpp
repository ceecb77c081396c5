/*
 * Shows how much gold the player has bought towards the next VIP level, with the privileges of the
 * present level and of the next. On entering, it finds the player's row in the level table and
 * passes that row and the following one to the code that fills the labels, the bar and the list.
 * On closing, it enables the VIP button of the status bar again.
 */
#include "Classes/Scenes/VIP/VIPLayer.h"

#include <fmt/core.h>

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/MainLayer/HomeRules.h"
#include "Classes/Scenes/MainLayer/MainTop.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/ControlButton.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

// Tags of the two labels in the node_vip_privileges layout.
enum SectionTag { kHeading = 1, kPrivileges = 2 };

}  // namespace

void VIPLayer::bind(Binder& b) {
    b.member("m_Cotainer", m_Cotainer);
    b.member("m_levelName", m_levelName);
    b.member("m_goldBought", m_goldBought);
    b.member("m_track", m_track);
    b.member("m_shopBtn", m_shopBtn);
    b.control("onGotoShop", &VIPLayer::onGotoShop);
}

void VIPLayer::onEnter() {
    // onGotoShop switches layers of the main scene, so the button works only there.
    m_shopBtn->setEnabled(GameManager::sharedGameManager().getCurrentSceneID() == SCENE_ID_MAIN);

    const JsonArray& levels = getRows(&DatModule::vip);
    // Without this, the fallback to row 0 would read past the end of an empty table.
    if (levels.empty()) return;
    const JsonValue& user = GamePlayerMgr::getUserInfoData();
    const std::size_t row = vipRowIndex(user, levels).value_or(0);
    // With 10 levels, row 9 has no successor and a null value is passed instead.
    onCreateVipItem(user["gold_buy"].asInt(), levels[row],
                    row + 1 < levels.size() ? levels[row + 1] : JsonValue());
}

void VIPLayer::onCreateVipItem(int goldBought, const JsonValue& level, const JsonValue& next) {
    // The highest level has no next goal, so its own threshold is shown. Otherwise, 300 bought
    // with 500 needed for the next level reads "300/500".
    const int target = (next.isNull() ? level : next)["goldbuy"].parseInt();
    m_levelName->setString(fmt::format("{}-{}", getString("vip_str_1"), getString(level["name"].asString())));
    m_goldBought->setString(fmt::format("{}/{}", goldBought, target));

    // Keeps a second call from laying one bar over another.
    m_track->removeAllChildren();
    ProgressBar* bar = addProgressBar(*m_track, "ui_boss_list_item_progress_fg.png");
    // A target of 0 gives no ratio to show.
    if (target > 0) bar->setPercentage(barPercentage(goldBought, target));

    m_Cotainer->clear();
    appendPrivileges("vip_str_2", level);
    if (!next.isNull()) appendPrivileges("vip_str_3", next);
}

void VIPLayer::appendPrivileges(std::string_view headingKey, const JsonValue& level) {
    // If the layout cannot be built, only this section is left out.
    Node* section = LayoutReaderHelper::createNode("node_vip_privileges");
    if (!section) return;
    section->childByTag<Label>(kHeading)->setString(getString(headingKey));
    section->childByTag<Label>(kPrivileges)->setString(getString(level["desc"].asString()));
    m_Cotainer->appendChild(section);
}

void VIPLayer::onGotoShop() {
    GameManager::sharedGameManager().turnToLayerInMainScene(LAYER_ID_SHOP);
    close();
}

void VIPLayer::onClosing() {
    // The search runs up through the parents, so the panel must still be attached. Outside a
    // MainTop there is no button to enable.
    if (auto* bar = findAncestor<MainTop>()) bar->setVipShowBtnEnable(true);
}

}  // namespace tarvo
