// The status bar of the hub and of the battle HUD. It also regrows stamina and challenge points.
// A layout embeds it with <Include file="node_main_top" member="..."/>: the parent's width by 88, at its top.
#pragma once

#include "Classes/Scenes/MainLayer/EnergyGauge.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class ControlButton;
class Sprite;

class MainTop final : public LayoutLayer {
public:
    // Name and rank, which revalidate() leaves alone.
    void initPlayerInfo();
    // The flags are those of Notification::UiUpdate, or null.
    void revalidate(const UpdateFlags* flags);
    void setPlayerName();
    // The VIP panel calls it as it closes.
    void setVipShowBtnEnable(bool enabled);

    // The battle HUD hides it.
    Ref<Layer> m_goStore;

private:
    void bind(Binder& b) override;
    void onLayoutLoaded() override;

    void addNameAnim();
    void showLeader();
    void showValues();
    void showVipHead();
    void showVoiceState();
    void onCountdown();
    void onGoShop();
    void onShowVip();
    void onVoiceBtnClicked();

    Ref<Label> m_playerName, m_PlayerLv;
    Ref<Label> m_playerArea, m_PlayerCity, m_PlayerRank, m_playerPopularity;
    Ref<Label> m_pCoin, m_pGold, m_pSoul, m_pFP;
    Ref<Sprite> m_playerPhoto, m_playerPhotoFg;
    Ref<Layer> m_progressExpBar;
    Ref<ProgressBar> m_expProgress;
    Ref<ControlButton> m_vipShowBtn, m_VoiceBtn;
    EnergyGauge m_stamina{kStamina};
    EnergyGauge m_challenge{kChallengePoints};
};

}  // namespace tarvo
