/*
 * Serves two screens with one class: the layer id on entry decides whether accepted friends or
 * open requests are listed. Entering requests the lists and starts listening for refresh
 * notifications; each reply empties both panes and fills them again. The pass over the entries
 * also feeds the bottom bar's badges. FriendListNode rows report back through onFriendGreeted or
 * through the notification, and leaving the screen ends the listening.
 */
#include "Classes/Scenes/Friend/UIFriendList.h"

#include <fmt/core.h>

#include "Classes/Constants/Notifications.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Scenes/Friend/FriendListNode.h"
#include "Classes/Scenes/MainLayer/MainBottom.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/LayoutReaderHelper.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "libs/UIExt/UxNativeTextField.h"
#include "libs/UIExt/UxVList.h"

namespace tarvo {
namespace {

// Children of a greeting's row.
constexpr int kGreeterNameTag = 1;
constexpr int kGreeterHeadTag = 5;
constexpr int kGreetingTimeTag = 7;

// Without a main scene the count is dropped.
void showBadge(LAYER_ID button, int count) {
    MainScene* hub = GameManager::sharedGameManager().mainScene;
    if (hub) hub->m_BottomView->showButtonTip(button, count);
}

}  // namespace

void UIFriendList::bind(Binder& b) {
    b.member("m_title", m_title);
    b.member("m_FriendNum", m_FriendNum);
    b.member("m_searchField", m_searchField);
    b.member("m_FriendListPane", m_FriendListPane);
    b.member("m_FriendRecentListPane", m_FriendRecentListPane);
    b.member("m_emptyList", m_emptyList);
    b.member("m_emptyText", m_emptyText);
    b.member("m_emptyRecent", m_emptyRecent);
    b.control("onSearchFriend", &UIFriendList::onSearchFriend);
}

void UIFriendList::onLayoutLoaded() {
    // Needs the bound m_searchField, over which the native field is placed, so it waits for the
    // layout.
    m_pTextField = UxNativeTextField::placeOver(*m_searchField);
}

void UIFriendList::onEnter() {
    // Set before the request goes out, since revalidateListPane filters the reply by it.
    m_listsFriends = GameManager::sharedGameManager().getCurrentLayerID() == LAYER_ID_FRIENDLIST;
    m_title->setString(m_listsFriends ? "friend_title" : "friend_requests_title");
    m_emptyText->setString(m_listsFriends ? "friend_none" : "friend_no_requests");
    requestFriendList();
    NotificationCenter::shared().observe(this, &UIFriendList::requestFriendList,
                                         Notification::RefreshFriendList);
}

void UIFriendList::onExit() {
    // Without this, a later RefreshFriendList would still call a screen that has been left.
    NotificationCenter::shared().removeAllObservers(this);
}

void UIFriendList::requestFriendList() {
    HttpNetworkManager::requestFriendsInfo({this, &UIFriendList::onRequestFriendComplete});
}

void UIFriendList::onRequestFriendComplete(const CallReply& reply) {
    revalidateListPane(reply.data()["friends_info"].asArray());
    revalidateRecentPane(reply.data()["helped_info"].asArray());
}

void UIFriendList::revalidateListPane(const JsonArray& entries) {
    m_FriendListPane->clear();
    m_greetable = 0;
    int received = 0;
    for (const JsonValue& entry : entries) {
        const FriendState state = friendStateOf(entry);
        // Counted before the filter below, so received requests reach their badge even from the
        // friends screen, where they get no cell.
        if (state == FriendState::RequestReceived) ++received;
        // Friends pass on the friends screen, and every other state passes on the requests screen.
        if ((state == FriendState::Friend) != m_listsFriends) continue;
        if (m_listsFriends && canGreet(entry)) ++m_greetable;
        addCell(entry);
    }
    showBadge(LAYER_ID_FRIENDLIST, m_greetable);
    showBadge(LAYER_ID_FRIEND_APPLY_LIST, received);

    // Counts the cells made, not the entries, which include those filtered out: 3 friends and 2
    // requests with a limit of 20 give 3/20 on the friends screen.
    const std::size_t cells = m_FriendListPane->getContentPane()->children().size();
    const JsonValue& level = GamePlayerMgr::sharedPlayer()._userInfoBase;
    m_FriendNum->setString(fmt::format("{}/{}", cells, level["friendlimit"].asString()));
    m_emptyList->setVisible(cells == 0);
}

void UIFriendList::addCell(const JsonValue& entry) {
    auto* cell = LayoutReaderHelper::createLayer<FriendListNode>("node_friendList", m_FriendListPane,
                                                                 m_FriendListPane->size());
    if (!cell) return;
    m_FriendListPane->appendChild(cell);
    cell->revalidate(entry);
}

void UIFriendList::revalidateRecentPane(const JsonArray& greetings) {
    m_FriendRecentListPane->clear();
    for (const JsonValue& greeting : greetings) addGreeting(greeting);
    m_emptyRecent->setVisible(greetings.empty());
}

void UIFriendList::addGreeting(const JsonValue& greeting) {
    Node* row = LayoutReaderHelper::createNode("node_friend_help", m_FriendRecentListPane,
                                               m_FriendRecentListPane->size());
    if (!row) return;
    // Each child is looked up by its tag and skipped if the layout lacks it.
    if (auto* name = row->childByTag<Label>(kGreeterNameTag)) name->setString(greeting["name"].asString());
    if (auto* time = row->childByTag<Label>(kGreetingTimeTag)) {
        time->setString(getRelativeCNTime(greeting["time"].asInt()) + getString("friend_sayhello"));
    }
    if (auto* head = row->childByTag<Sprite>(kGreeterHeadTag)) {
        head->setFrame(GamePlayerMgr::getSamuriPhotoFrameBySid(greeting["sid"].asInt()));
    }
    m_FriendRecentListPane->appendChild(row);
}

void UIFriendList::onFriendGreeted() {
    // Lowers the count without another download; the next list reply counts from 0 again.
    showBadge(LAYER_ID_FRIENDLIST, --m_greetable);
}

void UIFriendList::onSearchFriend() {
    // The text is handed over before the field is cleared below.
    HttpNetworkManager::requestFriendApply({this, &UIFriendList::onRequestFriendSearchComplete},
                                           m_pTextField->string());
    m_pTextField->setString("");
}

void UIFriendList::onRequestFriendSearchComplete(const CallReply& reply) {
    if (reply.ok()) GameManager::sharedGameManager().addAlert("hint_friend_accepted");
    // A new request has no cell on the friends screen, so only the requests screen reloads, even
    // after a refusal.
    if (!m_listsFriends) requestFriendList();
}

}  // namespace tarvo
