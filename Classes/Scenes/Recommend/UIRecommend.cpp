/*
 * Fills the invite labels from the player data and the prize cards from the invite table once the
 * layout has loaded, then sends a typed code when the player confirms. The label for the entered
 * code changes on a successful reply, and takes its text from that reply rather than from the
 * input field.
 */
#include "Classes/Scenes/Recommend/UIRecommend.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/ItemCard.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "libs/UIExt/UxNativeTextField.h"

namespace tarvo {
namespace {

// An entered code with this text counts as none, and the label then keeps the text it already has.
constexpr std::string_view kNoCode = "0";
// The invite table's prizes, in the order of the cards' tags from 1.
constexpr const char* kPrizes[] = {"prizein1", "prizein2", "prizeout1", "prizeout2"};

}  // namespace

void UIRecommend::bind(Binder& b) {
    b.member("m_myRecommend", m_myRecommend);
    b.member("m_friendRecommend", m_friendRecommend);
    b.member("m_input", m_input);
    b.member("m_rewardPane", m_rewardPane);
    b.control("onCirform", &UIRecommend::onCirform);
}

void UIRecommend::onLayoutLoaded() {
    const JsonValue& user = GamePlayerMgr::getUserInfoData();
    m_myRecommend->setString(user["recommend_code"].asString());
    const std::string& entered = user["recommend_code_input"].asString();
    if (entered != kNoCode) m_friendRecommend->setString(entered);
    m_pTextField = UxNativeTextField::placeOver(*m_input);
    revalidateReward();
}

void UIRecommend::revalidateReward() {
    JsonValue table;
    DatModule::loadJsonFile(getUpgradablePathFromRelativePath("json/invite.json"), table);
    const JsonValue& prizes = table.get("base");
    int tag = 0;
    for (const std::string prize : kPrizes) {
        // The tag advances even when its card is missing, so the other prizes keep their places:
        // "prizeout1" belongs to tag 3 whether or not tag 2 exists.
        auto* card = m_rewardPane->childByTag<ItemCard>(++tag);
        if (!card) continue;
        card->showItem(prizes[prize + "_id"].asString());
        card->setItemCount(prizes[prize + "_count"].parseInt());
    }
}

void UIRecommend::onCirform() {
    HttpNetworkManager::requestRecommend({this, &UIRecommend::onHttpResponseRecommend},
                                         m_pTextField->string());
}

void UIRecommend::onHttpResponseRecommend(const CallReply& reply) {
    // The field is emptied on failure too, so a refused code has to be typed again.
    m_pTextField->setString("");
    // A reply that is ok is not enough: its data must also carry "visible" equal to 1.
    if (reply.ok() && reply.data()["visible"] == 1) {
        m_friendRecommend->setString(reply.baseData()["user"]["recommend_code_input"].asString());
    }
}

}  // namespace tarvo
