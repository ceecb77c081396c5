// Going to the background and back, and the sound service.
#include <filesystem>

#include "Classes/GameApplication.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/SndModule.h"
#include "base/Clock.h"
#include "engine/audio/Audio.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/UserSettings.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using testing::HasSubstr;
using Lifecycle = Bare;

// Writes the setting alone. Music that is already playing goes on until the sound service is next
// asked for something.
void mute(bool muted) {
    UserSettings::shared().setBool(SndModule::kMutedSetting, muted);
}

// A counter is full after the time to its next point plus one whole interval for each further
// point. For sp 10 of 50, due in 100 seconds, that is 100 + 39 * 180 = 7120; for cp 0 of 5, due in
// 10, it is 10 + 4 * 300 = 1210. A deadline that has come gives no notice, nor does a counter at
// or above its limit.
TEST_F(Lifecycle, ThePlayerIsToldWhenACounterWillBeFull) {
    const struct {
        int sp, spDueIn, cp, cpDueIn;
        std::vector<std::pair<std::int64_t, const char*>> notices;
    } cases[] = {
        {10, 100, 4, 60, {{7120, "localmessage_001"}, {60, "localmessage_002"}}},
        {10, 0, 0, 10, {{1210, "localmessage_002"}}},
        {50, 60, 9, 60, {}},
    };
    GamePlayerMgr::sharedPlayer()._userInfoBase = JsonObject{{"splimit", "50"}, {"challengelimit", "5"}};
    DatModule& module = DatModule::sharedDatModule();
    create<GameApplication>()->onEnterBackground();
    EXPECT_TRUE(java().calls("cancelAllLocalNotifications").empty()) << "there is no player yet";

    // The log of Java calls grows over the cases, so this index marks where the notices of the
    // current case begin.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        module.userData["user"] = JsonObject{{"sp", c.sp}, {"cp", c.cp}};
        module.spRegrowDeadline = Clock::seconds() + c.spDueIn;
        module.cpRegrowDeadline = Clock::seconds() + c.cpDueIn;
        create<GameApplication>()->onEnterBackground();

        const auto scheduled = java().calls("scheduleLocalNotification");
        ASSERT_EQ(scheduled.size(), seen + c.notices.size()) << c.sp;
        for (const auto& [seconds, key] : c.notices) {
            EXPECT_EQ(std::get<std::int64_t>(scheduled[seen][0]), seconds);
            EXPECT_EQ(std::get<std::string>(scheduled[seen++][1]), text(key));
        }
    }
}

TEST_F(Lifecycle, MusicComesBackFromTheBackgroundUnlessMuted) {
    SndModule::sharedSndModule().playBackgroundMusic("maintheme");
    // Unmuted comes first, so that the second round also starts with music playing. Each round
    // cancels the pending notices once.
    for (const bool muted : {false, true}) {
        mute(muted);
        create<GameApplication>()->onEnterBackground();
        EXPECT_FALSE(Audio::shared().isMusicPlaying());
        create<GameApplication>()->onEnterForeground();
        EXPECT_EQ(Audio::shared().isMusicPlaying(), !muted);
    }
    EXPECT_EQ(java().calls("cancelAllLocalNotifications").size(), 2U);
}

TEST_F(Lifecycle, MusicAskedForWhileMutedStartsWhenSoundIsTurnedOn) {
    SndModule& sound = SndModule::sharedSndModule();
    mute(true);
    // Not started while muted, but the name is remembered, so the default call below can start it.
    sound.playBackgroundMusic("maintheme");
    EXPECT_EQ(sound.playEffect("sfx_click"), 0);
    EXPECT_EQ(Audio::shared().music(), "");

    mute(false);
    sound.playBackgroundMusicDefault();
    EXPECT_THAT(Audio::shared().music(), HasSubstr("maintheme"));
    EXPECT_GT(sound.playEffect("sfx_click"), 0);

    // Stops the music behind the sound service's back. The service still takes the theme as
    // current and so leaves a second request alone.
    Audio::shared().stopMusic();
    sound.playBackgroundMusic("maintheme");
    EXPECT_EQ(Audio::shared().music(), "") << "the same music is not started again";
}

TEST_F(Lifecycle, MusicTurnedDownToNothingComesBackUnlessItWasForgotten) {
    SndModule& sound = SndModule::sharedSndModule();
    sound.playBackgroundMusic("maintheme");
    // A volume of zero stops the music but keeps its name, and raising the volume starts it again.
    // Stopping it through the service forgets the name, so the default call has nothing to play.
    sound.setVolBgm(0);
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
    sound.setVolBgm(0.5);
    EXPECT_THAT(Audio::shared().music(), HasSubstr("maintheme"));

    sound.stopBackgroundMusic();
    sound.playBackgroundMusicDefault();
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
}

TEST_F(Lifecycle, APurgedManagerEndsAndIsMadeAnew) {
    const Weak<GamePlayerMgr> old = &GamePlayerMgr::sharedPlayer();
    // A speed that differs from the starting value of 1 shows that the manager made later is a new
    // one.
    old->setBattleAnimSpeed(3);
    GamePlayerMgr::purgePlayer();
    // Purging again when no manager exists must do nothing.
    GamePlayerMgr::purgePlayer();
    EXPECT_FALSE(old);
    EXPECT_EQ(GamePlayerMgr::sharedPlayer().getBattleAnimSpeed(), 1);
}

TEST_F(Scenario, EffectsThatTheFirstUpdateBringsAreHeardInTheSameRun) {
    options.withServer = false;
    updateInstalled = false;
    launchBare();
    EXPECT_EQ(SndModule::sharedSndModule().playEffect("sfx_click"), 0);

    const FileFinder& finder = FileFinder::shared();
    // The link makes the package's download folder appear as an installed update while the game is
    // running.
    std::filesystem::create_directory_symlink(finder.packageRoot() + "download",
                                              finder.writablePath() + "download");
    // Loading the data again is what makes the new effects known; the same call returned 0 before.
    DatModule::sharedDatModule().loadGlobalData();
    EXPECT_GT(SndModule::sharedSndModule().playEffect("sfx_click"), 0);
}

}  // namespace
}  // namespace tarvo
