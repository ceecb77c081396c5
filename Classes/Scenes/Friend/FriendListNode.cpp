/*
 * Shows a friend entry in one row and sends what its buttons ask for. revalidate keeps the entry,
 * its uid and its state, and the handlers work from these stored values. A successful greeting is
 * settled in place, by changing the stored entry and telling the UIFriendList above. Replies to
 * accepting, cancelling or deleting instead post a notification, on which the list is downloaded
 * again.
 */
#include "Classes/Scenes/Friend/FriendListNode.h"

#include <fmt/core.h>

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Model/Photo.h"
#include "Classes/Scenes/Friend/UIFriendList.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/MenuItem.h"

namespace tarvo {
namespace {

// Works for text and numbers alike: the caption Level and the value 12 give Level:12.
template <class Value>
std::string captioned(std::string_view key, const Value& value) {
    return fmt::format("{}:{}", getString(key), value);
}

}  // namespace

FriendState friendStateOf(const JsonValue& entry) {
    // The cast checks nothing, so a status outside the enum gets through; renderStateBtn tests the
    // range.
    return static_cast<FriendState>(entry["status"].asInt());
}

bool canGreet(const JsonValue& entry) {
    return entry["can_help"] == 1;
}

void FriendListNode::bind(Binder& b) {
    b.member("m_FriendPhoto", m_FriendPhoto);
    b.member("m_FriendName", m_FriendName);
    b.member("m_FriendAffi", m_FriendAffi);
    b.member("m_FriendLv", m_FriendLv);
    b.member("m_FriendShip", m_FriendShip);
    b.member("m_loginTime", m_loginTime);
    b.member("m_SayHelloPane", m_SayHelloPane);
    b.member("m_RequestFormPane", m_RequestFormPane);
    b.member("m_RequestToPane", m_RequestToPane);
    b.member("m_cancelBtn", m_cancelBtn);
    b.control("onSayHello", &FriendListNode::onSayHello);
    b.control("onConcirmRequestFrom", &FriendListNode::onConcirmRequestFrom);
    b.control("onCancelRequestFrom", &FriendListNode::onCancelRequest);
    b.control("onCancelRequestTo", &FriendListNode::onCancelRequest);
    b.control("onCancel", &FriendListNode::onCancel);
}

void FriendListNode::revalidate(const JsonValue& entry) {
    // Stored before renderStateBtn runs below, because that reads can_help and last_login_time
    // from m_friendInfo.
    m_friendInfo = entry;
    m_friendUid = stringForInt(entry["uid"].asInt());
    m_FriendPhoto->revalidate(entry["sid"].asInt());
    setFriendVipFrame(entry["vip"].asInt());
    m_FriendName->setString(entry["name"].asString());
    m_FriendAffi->setString(
        captioned("status_area", GamePlayerMgr::getCityNameByID(entry["city_id"].asInt())));
    m_FriendLv->setString(captioned("status_plevel", entry["level"].asInt()));
    m_FriendShip->setString(captioned("status_friendship", entry["weight"].asInt()));
    renderStateBtn(friendStateOf(entry));
}

// The picture's number is the matching row's place in the table counted from 1, not its id: a
// match at index 2 gives vip_friend_head_3.png. Without a match the frame stays as it was.
void FriendListNode::setFriendVipFrame(int vip) {
    const JsonArray& levels = getRows(&DatModule::vip);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (levels[index]["id"].parseInt() != vip) continue;
        m_FriendPhoto->revaliFramedate(fmt::format("vip_friend_head_{}.png", index + 1));
        return;
    }
}

void FriendListNode::renderStateBtn(FriendState state) {
    m_friendState = state;
    // An unknown status leaves the panes and the text as they were, though m_friendState already
    // holds it, and onCancel then does nothing.
    if (state < FriendState::None || state > FriendState::RequestReceived) return;
    const bool sent = state == FriendState::RequestSent;
    const bool received = state == FriendState::RequestReceived;
    m_RequestToPane->setVisible(sent);
    m_RequestFormPane->setVisible(received);
    // Greeting is offered only when no request is open and can_help is 1.
    m_SayHelloPane->setVisible(!sent && !received && canGreet(m_friendInfo));
    m_loginTime->setString(stateText());
}

std::string FriendListNode::stateText() const {
    if (m_friendState == FriendState::RequestSent) return getString("friend_acceptsend");
    if (m_friendState == FriendState::RequestReceived) return getString("friend_waitforaccept");
    return getRelativeCNTime(m_friendInfo["last_login_time"].asInt()) + getString("friend_islogin");
}

void FriendListNode::onSayHello() {
    HttpNetworkManager::requestSayHello({this, &FriendListNode::onRequestSayHelloComplete}, m_friendUid);
}

void FriendListNode::onConcirmRequestFrom() {
    HttpNetworkManager::requestFriendAccept({this, &FriendListNode::onRequestFriendComplete}, m_friendUid);
}

void FriendListNode::onCancelRequest() {
    HttpNetworkManager::requestFriendCancel({this, &FriendListNode::onRequestFriendComplete}, m_friendUid);
}

void FriendListNode::onCancel() {
    // One button serves every state: it removes a friend, or drops a request in either direction.
    // For None there is nothing to send, so only the button goes.
    switch (m_friendState) {
        case FriendState::Friend:
            HttpNetworkManager::requestFriendDelete({this, &FriendListNode::onRequestFriendComplete},
                                                    m_friendUid);
            break;
        case FriendState::RequestSent:
        case FriendState::RequestReceived: onCancelRequest(); break;
        case FriendState::None: m_cancelBtn->setVisible(false); break;
    }
}

void FriendListNode::onRequestSayHelloComplete(const CallReply& reply) {
    if (!reply.ok()) return;
    // Must precede renderStateBtn, which hides the greeting pane by reading this value; the list
    // need not be downloaded again.
    m_friendInfo["can_help"] = 0;
    renderStateBtn(FriendState::Friend);
    if (auto* screen = findAncestor<UIFriendList>()) screen->onFriendGreeted();
}

// Also after a refusal, which usually means that the other side has changed something meanwhile.
void FriendListNode::onRequestFriendComplete(const CallReply&) {
    // UIFriendList listens while it is on screen and rebuilds its cells, so this row is replaced
    // rather than updated.
    NotificationCenter::shared().post(Notification::RefreshFriendList);
}

}  // namespace tarvo
