// The bosses of the player and of friends, and the rewards for fallen ones, beside changing posters.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class UxVList;

class UIBossList final : public LayoutLayer {
public:
    // Drops a reward that has been claimed.
    void refreshBossList(const std::string& rewardKey);

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;

    void onFilter();
    void onResponseListComplete(const CallReply& reply);
    void revalidateBossList();
    void creatListNode(std::string_view kind, const JsonValue& data);

    void showAd(std::size_t index);
    void swichAd();

    Ref<UxVList> m_bossListPane;
    Ref<Layer> m_adpane;
    Ref<Node> m_emptyList;
    JsonValue m_bossCenter;
    std::vector<std::string> m_ads;
    std::size_t m_adIndex = 0;
};

}  // namespace tarvo
