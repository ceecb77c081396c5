// One cell of the boss list: a boss to challenge, or the reward for a fallen one.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class Photo;

// It starts with both panes and the reward hidden, and is drawn once.
class BossListNode final : public LayoutLayer {
public:
    // The kinds of cell, named as the parts of the boss list's reply that they come from.
    static constexpr std::string_view kOwnBoss = "boss_info";
    static constexpr std::string_view kFriendsBoss = "friend_list";
    static constexpr std::string_view kReward = "boss_bonus";

    // The data is an owner with a boss, or for a reward {key: reward}.
    void revalidate(std::string_view kind, const JsonValue& data);

private:
    void bind(Binder& b) override;
    void showBoss(const JsonValue& owner);
    void showReward(const std::string& key, const JsonValue& reward);
    void showGeneral(const std::string& ownerName, const JsonValue& boss);
    void showHealth(int left, int maximum);

    void onChallenge();
    void getPreEnemyForBoss(int ownerUid);
    void onHttpResponseBossInfoComplete(const CallReply& reply);
    void onGetReward();
    void responseGetWinReward(const CallReply& reply);

    Ref<Layer> m_progressPane;
    Ref<Label> m_remainTimeLabel;
    Ref<Layer> m_challengPane;
    Ref<Photo> m_FriendPhoto;
    Ref<Label> m_pRank2;
    Ref<Node> m_getRewardBtn;
    Ref<Label> m_pName;
    Ref<Label> m_progressLbl;
    Ref<Label> m_LastKillerName;
    Ref<Label> m_LastKillerTitle;
    int m_ownerUid = 0;
    std::string m_rewardKey;
};

}  // namespace tarvo
