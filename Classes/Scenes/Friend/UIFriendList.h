// The player's friends or the open requests, by the layer id, beside a search field and the latest greetings.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class UxNativeTextField;
class UxVList;

class UIFriendList final : public LayoutLayer {
public:
    // Lowers the bottom bar's badge.
    void onFriendGreeted();

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;

    void requestFriendList();
    void onRequestFriendComplete(const CallReply& reply);
    void revalidateListPane(const JsonArray& entries);
    void revalidateRecentPane(const JsonArray& greetings);
    void addCell(const JsonValue& entry);
    void addGreeting(const JsonValue& greeting);

    void onSearchFriend();
    void onRequestFriendSearchComplete(const CallReply& reply);

    Ref<Label> m_title;
    Ref<Label> m_FriendNum;
    Ref<Label> m_searchField;
    Ref<UxNativeTextField> m_pTextField;
    Ref<UxVList> m_FriendListPane;
    Ref<UxVList> m_FriendRecentListPane;
    Ref<Node> m_emptyList;
    Ref<Label> m_emptyText;
    Ref<Node> m_emptyRecent;

    bool m_listsFriends = true;
    int m_greetable = 0;
};

}  // namespace tarvo
