// The HUD's switches: auto battle, auto feed, replay speed and team.
#include <algorithm>

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Scenes/GamePlay/GamePlayer.h"
#include "Classes/Scenes/GamePlay/GameScene.h"
#include "Classes/Scenes/GamePlay/UIGamePlay.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Text.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ControlButton.h"

namespace tarvo {
namespace {

constexpr int kNormalSpeed = 1;

// The speed switch passes its own onKey, such as "button_x2"; the other switches keep the default.
void showSwitch(ControlButton& button, Label& caption, bool on, const std::string& onKey = "button_on") {
    button.setBackground(on ? "ui_btn_battle_on.png" : "ui_btn_level_battle_norm.png");
    caption.setString(on ? onKey : "button_off");
}

// Through the unlocked speeds in their order, then back to the normal one.
int nextSpeed(const std::vector<std::string>& unlocked, int speed) {
    // With "2" and "3" unlocked, 1 leads to 2, 2 to 3 and 3 back to 1. A speed that is not in the
    // list also falls back to 1.
    auto next = unlocked.begin();
    if (speed != kNormalSpeed) {
        next = std::ranges::find(unlocked, stringForInt(speed));
        if (next != unlocked.end()) ++next;
    }
    // A speed of 0 would stop the game for good.
    return next == unlocked.end() ? kNormalSpeed : std::max(leadingInt(*next), kNormalSpeed);
}

}  // namespace

// showTreasure and showFriend read this flag when they are called, so switching it leaves an open
// popup alone.
void UIGamePlay::setAutoBattle(bool on) {
    m_isAutoBattle = on;
    showSwitch(*m_autoBattle, *m_autoBattleState, on);
}

void UIGamePlay::setAutoFeed(bool on) {
    m_isAutoFeed = on;
    showSwitch(*m_autoFeed, *m_autoFeedState, on);
}

// Keeps the stored speed, the button and the scheduler's time scale in step, so speed changes
// should go through here. Above 1, setSkillDesc shows no banner.
void UIGamePlay::setAnimSpeed(int speed) {
    m_animSpeed = speed;
    showSwitch(*m_speedUp, *m_speedUpV, speed != kNormalSpeed, jointStringAndInt("button_x", speed));
    Scheduler::shared().setTimeScale(static_cast<float>(speed));
}

void UIGamePlay::onAutoBattle() {
    setAutoBattle(!m_isAutoBattle);
}

void UIGamePlay::onAutoFeed() {
    setAutoFeed(!m_isAutoFeed);
}

void UIGamePlay::onSpeedUp() {
    const std::vector<std::string> unlocked = GamePlayerMgr::getSpeedArray();
    // A list whose first entry is empty also counts as nothing unlocked, so nextSpeed gets at
    // least one real entry.
    if (unlocked.empty() || unlocked.front().empty()) {
        showAlertText(getString("hint_auto"));
    } else {
        setAnimSpeed(nextSpeed(unlocked, m_animSpeed));
    }
}

void UIGamePlay::onChangeTeam() {
    battle().getPlayer()->changeTeam();
}

}  // namespace tarvo
