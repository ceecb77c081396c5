/*
 * Checks the status bar against a player whose stamina is set on the server before entering.
 * Skipped time stands for hours of play or absence, and short waits let the bar catch up, so that
 * points, timers and texts can be compared at known moments.
 */
#include "Classes/Constants/Regrowth.h"
#include "Classes/Utilites/SndModule.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

class StatusBar : public VeteranAtTitle {
protected:
    void enterWithStamina(int stamina) {
        editPlayer([stamina](JsonValue& player) {
            player["user"]["sp"] = stamina;
            // Pins the last regrowth to the start of the run, so that the countdown begins at a
            // known point.
            player["user"]["last_sp_regrow_time"] = drive::kStartTime;
        });
        enter();
    }

    int stamina() const { return data("user.sp").asInt(); }
};

TEST_F(StatusBar, StaminaGrowsBackWhenItsCountdownEnds) {
    enterWithStamina(10);
    EXPECT_EQ(textOf("#m_pCPTimer"), "00:00");
    skip(kStaminaPeriod / 2);
    // Three seconds are left here, so the wait of four below passes the end of the countdown and
    // brings exactly one point.
    until("#m_pSPTimer\"00:03\"");
    EXPECT_EQ(stamina(), 10);

    wait(4);
    EXPECT_EQ(textOf("#m_pSP"), "11/" + data("user.spmax").toCompact());
    expectInStep();
}

TEST_F(StatusBar, AnAbsenceIsCaughtUpWithAPointASecond) {
    enterWithStamina(10);
    background();
    // Only the difference is compared, as earlier steps may have cancelled notifications too.
    const std::size_t cancels = java().calls("cancelAllLocalNotifications").size();
    const auto notices = java().calls("scheduleLocalNotification");
    ASSERT_EQ(notices.size(), 1u) << "the challenge points are full";
    EXPECT_EQ(std::get<std::string>(notices[0][1]), text("localmessage_001"));
    skip(7 * kStaminaPeriod);
    foreground();
    EXPECT_EQ(java().calls("cancelAllLocalNotifications").size(), cancels + 1);
    wait(3);
    // Seven periods make seven points due, but they arrive one a second: 3 after three seconds,
    // and all 7 well within the next ten, with none beyond.
    EXPECT_EQ(stamina(), 13);
    wait(10);
    EXPECT_EQ(stamina(), 17);
    expectInStep();
}

TEST_F(StatusBar, RegrowthStopsAtTheMaximum) {
    // The first entry only serves to learn the maximum; the second starts one point below it.
    enter();
    const int full = data("user.spmax").asInt();
    enterWithStamina(full - 1);
    skip(5 * kStaminaPeriod);
    wait(5);
    // Five points were due and one fitted. With stamina full, the countdown stands at zero.
    EXPECT_EQ(stamina(), full);
    EXPECT_EQ(textOf("#m_pSPTimer"), "00:00");
    EXPECT_EQ(find<ProgressBar>("#m_progressSPBar ProgressBar")->percentage(), 100);
}

TEST_F(StatusBar, WhatAReplyChangesIsShown) {
    enter();
    // Changes the server's record only. The bar learns of it from the replies that opening the
    // home screen brings.
    server().editPlayer(uid(), [](JsonValue& player) {
        player["user"]["gold"] = 77;
        player["user"]["level"] = 21;
        player["user"]["is_buy_gold"] = 1;
    });
    open(LAYER_ID_MAIN);
    EXPECT_EQ(textOf("MainTop #m_pGold"), "77");
    EXPECT_EQ(textOf("#m_PlayerLv"), "LV21");
    EXPECT_FALSE(isShown("#m_firstPurchurse"));
}

TEST_F(StatusBar, MutingOutlastsARestart) {
    enter();
    EXPECT_TRUE(Audio::shared().isMusicPlaying());
    tap("#m_VoiceBtn");
    EXPECT_FALSE(Audio::shared().isMusicPlaying());

    // The setting has to come from storage here; the second tap then undoes it and the music
    // starts again.
    restart();
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
    tap("#m_VoiceBtn");
    EXPECT_FALSE(SndModule::isMuted());
    EXPECT_TRUE(Audio::shared().isMusicPlaying());
}

}  // namespace
}  // namespace tarvo
