// One row of the friend screen: a friend to greet or remove, or a request to answer or withdraw.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class MenuItemImage;
class Photo;

// The "status" of a friend entry.
enum class FriendState { None = -1, RequestSent = 0, Friend = 1, RequestReceived = 2 };

FriendState friendStateOf(const JsonValue& entry);
bool canGreet(const JsonValue& entry);

class FriendListNode final : public LayoutLayer {
public:
    void revalidate(const JsonValue& entry);

private:
    void bind(Binder& b) override;
    void setFriendVipFrame(int vip);
    void renderStateBtn(FriendState state);
    std::string stateText() const;

    void onSayHello();
    void onConcirmRequestFrom();
    void onCancelRequest();
    void onCancel();
    void onRequestSayHelloComplete(const CallReply& reply);
    void onRequestFriendComplete(const CallReply& reply);

    Ref<Photo> m_FriendPhoto;
    Ref<Label> m_FriendName;
    Ref<Label> m_FriendAffi;
    Ref<Label> m_FriendLv;
    Ref<Label> m_FriendShip;
    Ref<Label> m_loginTime;
    Ref<Node> m_SayHelloPane;
    Ref<Node> m_RequestFormPane;
    Ref<Node> m_RequestToPane;
    Ref<MenuItemImage> m_cancelBtn;

    JsonValue m_friendInfo;
    std::string m_friendUid;
    FriendState m_friendState = FriendState::None;
};

}  // namespace tarvo
