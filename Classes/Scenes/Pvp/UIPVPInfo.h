// The arena's screen: the player's standing, the score rewards, recent fights and the way into battle.
#pragma once

#include "base/JsonValue.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class ControlButton;
class Label;
class Sprite;
class UxVList;

class UIPVPInfo final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onExit() override;

    void initData();
    void onResponsePvpInfo(const CallReply& reply);
    void revalidate(const JsonValue& info);
    void revalidateExchangePane(const JsonValue& bonuses);
    void addExchangeRow(const JsonValue& bonus);
    // Shows that recent fight on the ticker, and goes on to the next.
    void processRecord(std::size_t index);

    void onStartBattle();
    void onExchange(Object* sender);
    void onExchangeComplete(const CallReply& reply);

    Ref<UxVList> m_exchangePane;
    Ref<ControlButton> m_startBattle;
    Ref<Label> m_curScore;
    Ref<Label> m_summary;
    Ref<Label> m_winRate;
    Ref<Label> m_curRank;
    Ref<Label> m_endTime;
    Ref<Label> m_battleRecord;
    Ref<Sprite> m_battleRecordPane;
    JsonArray m_records;
};

}  // namespace tarvo
