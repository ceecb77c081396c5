/*
 * Copies the player's data into labels, bars and pictures, and passes a one-second tick to two
 * energy gauges. Loading the layout creates the bars first, then fills in everything once and
 * starts the tick. After that revalidate() is the entry point for changed data: it rereads the
 * shared user record in full, and its flags add the level-up work and are handed on to the gauges.
 * Name and rank are set apart from it, by initPlayerInfo(). The VIP panel and the sound switch are
 * handled here too.
 */
#include "Classes/Scenes/MainLayer/MainTop.h"

#include <fmt/core.h>

#include "Classes/Components/Makers.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Model/Samuri.h"
#include "Classes/Scenes/MainLayer/HomeRules.h"
#include "Classes/Scenes/VIP/VIPLayer.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/audio/Audio.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kExpBarTag = 300;
constexpr float kCountdownSeconds = 1;

// The record is fetched anew on each call, so the helpers below do not hold on to old values.
const JsonValue& user() {
    return GamePlayerMgr::getUserInfoData();
}

std::string numberOf(std::string_view key) {
    return std::to_string(user()[key].asInt());
}

std::string captioned(std::string_view captionKey, const std::string& value) {
    return getString(captionKey) + ":" + value;
}

// The stored experience is a running total, so the level's starting total is taken off first. With
// 1250 in total, 1000 for the level and a span of 500, the bar stands for 250 of 500.
float expPercentage() {
    const auto span = static_cast<int>(GamePlayerMgr::sharedPlayer().getNeedExpToNextLevel());
    if (span <= 0) return 100;  // the top level
    const int gained = user()["exp"].asInt() - getPlayerMaxExpByLevel(user()["level"].asInt());
    return barPercentage(gained, span);
}

}  // namespace

void MainTop::bind(Binder& b) {
    b.member("m_playerName", m_playerName);
    b.member("m_PlayerLv", m_PlayerLv);
    b.member("m_playerArea", m_playerArea);
    b.member("m_PlayerCity", m_PlayerCity);
    b.member("m_PlayerRank", m_PlayerRank);
    b.member("m_playerPopularity", m_playerPopularity);
    b.member("m_pCoin", m_pCoin);
    b.member("m_pGold", m_pGold);
    b.member("m_pSoul", m_pSoul);
    b.member("m_pFP", m_pFP);
    b.member("m_playerPhoto", m_playerPhoto);
    b.member("m_playerPhotoFg", m_playerPhotoFg);
    b.member("m_progressExpBar", m_progressExpBar);
    // The parts of each gauge are bound straight into its EnergyGauge, which thus has its pane by
    // the time onLayoutLoaded() calls addBar().
    b.member("m_progressSPBar", m_stamina.pane);
    b.member("m_pSP", m_stamina.amount);
    b.member("m_pSPTimer", m_stamina.timer);
    b.member("m_progressCPBar", m_challenge.pane);
    b.member("m_pCP", m_challenge.amount);
    b.member("m_pCPTimer", m_challenge.timer);
    b.member("m_vipShowBtn", m_vipShowBtn);
    b.member("m_VoiceBtn", m_VoiceBtn);
    b.member("m_goStore", m_goStore);
    b.control("onGoShop", &MainTop::onGoShop);
    b.control("onShowVip", &MainTop::onShowVip);
    b.control("onVoiceBtnClicked", &MainTop::onVoiceBtnClicked);
}

void MainTop::onLayoutLoaded() {
    // The three bars must exist before revalidate() below, which moves this one and refreshes both
    // gauges.
    m_expProgress = addProgressBar(*m_progressExpBar, "ui_progress_p_exp.png", kExpBarTag);
    m_stamina.addBar();
    m_challenge.addBar();
    initPlayerInfo();
    revalidate(nullptr);
    showVoiceState();
    schedule(&MainTop::onCountdown, {kCountdownSeconds});
}

void MainTop::initPlayerInfo() {
    setPlayerName();
    m_PlayerRank->setString(
        captioned("status_palyerrank", GamePlayerMgr::getPlayerRankByID(user()["playerrank"].asInt())));
}

void MainTop::setPlayerName() {
    m_playerName->setString(user()["name"].asString());
}

void MainTop::revalidate(const UpdateFlags* flags) {
    // Null flags, as on loading, mean a plain refresh without the level-up and its effect.
    if (flags && flags->has(UPDATE_FLAG_LEVEL)) {
        // This comes before expPercentage(), which asks the same shared player for the span of the
        // level.
        GamePlayerMgr::sharedPlayer().playerLevelUp();
        addNameAnim();
    }
    m_stamina.revalidate(flags);
    m_challenge.revalidate(flags);
    // The bar glides to its new value instead of being set outright.
    glideBar(*m_expProgress, expPercentage());
    showLeader();
    showValues();
    showVipHead();
}

void MainTop::addNameAnim() {
    GamePlayerMgr::playEffectOn(m_playerPhotoFg, "playerphoto_anim", {});
}

void MainTop::showLeader() {
    const std::string& uid = user()["embattle_icon"].asString();
    // A leader who is not among the player's generals leaves the portrait as it is.
    if (!GamePlayerMgr::getSamuriData().has(uid)) return;
    m_playerPhoto->setFrame(Samuri::createWithUUid(uid)->getSamuriPhotoFrame());
}

void MainTop::showValues() {
    m_PlayerLv->setString("LV" + numberOf("level"));
    m_pCoin->setString(numberOf("coin"));
    m_pGold->setString(numberOf("gold"));
    m_pSoul->setString(numberOf("soul"));
    m_pFP->setString(numberOf("fp"));
    m_playerArea->setString(captioned("status_area", GamePlayerMgr::getAreaNameByID(user()["area"].asInt())));
    m_PlayerCity->setString(captioned("status_city", GamePlayerMgr::getCityNameByID(user()["city"].asInt())));
    m_playerPopularity->setString(captioned("status_shengwang", numberOf("popularity")));
}

void MainTop::showVipHead() {
    // Rows count from 0 and pictures from 1, so row 0 uses "vip_main_head_1.png". Without a row
    // the button keeps its present picture.
    if (const auto row = vipRowIndex(user(), getRows(&DatModule::vip))) {
        m_vipShowBtn->setBackground(fmt::format("vip_main_head_{}.png", *row + 1));
    }
}

void MainTop::showVoiceState() {
    m_VoiceBtn->setBackground(SndModule::isMuted() ? "ui_voice_close.png" : "ui_voice_open.png");
}

void MainTop::onCountdown() {
    m_stamina.tick();
    m_challenge.tick();
}

void MainTop::onGoShop() {
    GameManager::sharedGameManager().turnToLayerInMainScene(LAYER_ID_SHOP);
}

void MainTop::onShowVip() {
    // The battle HUD embeds this bar as well, but the panel opens only in the main scene.
    if (GameManager::sharedGameManager().getCurrentSceneID() != SCENE_ID_MAIN) return;
    auto* panel = LayoutReaderHelper::createLayer<VIPLayer>("menu_vip_panel", this);
    if (!panel) return;
    // It hangs from the button's lower left corner.
    panel->setIgnoresAnchor(false);
    // The panel's upper left corner is the point that gets placed. The button's origin goes
    // through world coordinates because the button need not be a direct child of this layer.
    panel->setAnchor({0, 1});
    panel->setPosition(fromWorld(m_vipShowBtn->toWorld(Point{})));
    addChild(panel);
    // The button stays disabled while the panel is open, so a second tap cannot stack another one
    // on it.
    setVipShowBtnEnable(false);
}

void MainTop::setVipShowBtnEnable(bool enabled) {
    m_vipShowBtn->setEnabled(enabled);
}

void MainTop::onVoiceBtnClicked() {
    const bool mute = !SndModule::isMuted();
    // The new state is stored before showVoiceState() asks SndModule for it, so that the icon
    // matches.
    UserSettings::shared().setBool(SndModule::kMutedSetting, mute);
    Audio& audio = Audio::shared();
    if (mute) {
        audio.pauseMusic();
        audio.pauseEffects();
    } else {
        audio.resumeMusic();
        audio.resumeEffects();
        // The default music is started only after both channels have been resumed.
        SndModule::sharedSndModule().playBackgroundMusicDefault();
    }
    showVoiceState();
}

}  // namespace tarvo
