// One ranked player on the leaderboard, who can be asked for friendship.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class Label;
class Photo;
class Sprite;

class PvpListNode final : public LayoutLayer {
public:
    void revalidate(const JsonValue& entry);

private:
    void bind(Binder& b) override;
    void onSayHello();

    Ref<Photo> m_FriendPhoto;
    Ref<Label> m_loginTime;
    Ref<Label> m_pRank;
    Ref<Node> m_SayHelloPane;
    Ref<Label> m_pName;
    Ref<Label> m_pLv;
    Ref<Label> m_pRank2;
    Ref<Label> m_pArea;
    Ref<Sprite> m_rankBg;
    std::string m_name;
};

}  // namespace tarvo
