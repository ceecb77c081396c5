/*
 * Fills one leaderboard row from a ranking entry and sends the friend request from its button. The
 * row keeps only the player's name; the entry itself belongs to UILeaderBorad. That screen also
 * receives the reply, changes its entry and has the cell updated, so a changed button state comes
 * back through revalidate.
 */
#include "Classes/Scenes/Pvp/LeaderBoard/PvpListNode.h"

#include <fmt/core.h>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/Photo.h"
#include "Classes/Scenes/Friend/FriendListNode.h"
#include "Classes/Scenes/Pvp/LeaderBoard/UILeaderBorad.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tarvo {
namespace {

constexpr int kMedals = 3;

// Ranks 1 to 3 have a picture of their own, so 2 gives "ui_frame_pvp_rank_bg2.png"; 0, negative
// ranks and 4 upwards share the plain one.
std::string badgeOf(int rank) {
    const bool hasMedal = rank >= 1 && rank <= kMedals;
    return hasMedal ? fmt::format("ui_frame_pvp_rank_bg{}.png", rank) : "ui_frame_friend_item_bg.png";
}

}  // namespace

void PvpListNode::bind(Binder& b) {
    b.member("m_FriendPhoto", m_FriendPhoto);
    b.member("m_loginTime", m_loginTime);
    b.member("m_pRank", m_pRank);
    b.member("m_SayHelloPane", m_SayHelloPane);
    b.member("m_pName", m_pName);
    b.member("m_pLv", m_pLv);
    b.member("m_pRank2", m_pRank2);
    b.member("m_pArea", m_pArea);
    b.member("m_rankBg", m_rankBg);
    b.control("onSayHello", &PvpListNode::onSayHello);
}

// Sets every bound widget on each call, because a reused row still shows the player it held
// before.
void PvpListNode::revalidate(const JsonValue& entry) {
    const int rank = entry["rank"].asInt();
    m_name = entry["name"].asString();
    m_rankBg->setPicture(badgeOf(rank));
    m_FriendPhoto->revalidate(entry["embattle_icon_sid"].asInt());
    m_pName->setString(m_name);
    m_pRank->setString(jointStringAndInt(getString("pvp_rank") + ":", rank));
    m_pRank2->setString(fmt::format("{} {}", rank, getString("pvp_ranknumber")));
    m_pArea->setString(getString("status_area") + ":" +
                       GamePlayerMgr::getAreaNameByID(entry["area"].asInt()));
    m_loginTime->setString(getRelativeCNTime(entry["last_login_time"].asInt()) + getString("friend_islogin"));
    m_pLv->setString(jointStringAndInt(getString("pvp_score") + ":", entry["score"].asInt()));
    m_SayHelloPane->setVisible(static_cast<FriendState>(entry["friend_status"].asInt()) == FriendState::None);
}

// The name travels with the request: a gliding list may give this row to another player before the reply.
void PvpListNode::onSayHello() {
    // The row needs the leaderboard above it to take the reply; without that ancestor no request
    // is sent.
    auto* screen = findAncestor<UILeaderBorad>();
    if (!screen) return;
    const auto onReply = [screen, name = m_name](const CallReply& reply) {
        screen->onRequestFriendApplyComplete(reply, name);
    };
    HttpNetworkManager::requestFriendApply({screen, onReply}, m_name);
}

}  // namespace tarvo
