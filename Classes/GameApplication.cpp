/*
 * Starts the frame rate, analytics and title scene, and pauses or resumes stage and sound as the
 * app leaves and returns. On leaving, it also schedules a local notification for each counter that
 * is still growing back, timed for when it will be full; on return these are cancelled.
 */
#include "Classes/GameApplication.h"

#include <algorithm>
#include <limits>

#include "Classes/Constants/Channel.h"
#include "Classes/Constants/Regrowth.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/DeviceModule.h"
#include "Classes/Utilites/SndModule.h"
#include "base/BuildSettings.h"
#include "engine/analytics/Analytics.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;

struct Counter {
    const char* valueKey;
    const char* limitColumn;
    // A pointer to the member, so the constant table reads the deadline of the moment when
    // notifyWhenFull() runs.
    int DatModule::*deadline;
    int period;
    const char* messageKey;
};

constexpr Counter kCounters[] = {
    {"sp", "splimit", &DatModule::spRegrowDeadline, kStaminaPeriod, "localmessage_001"},
    {"cp", "challengelimit", &DatModule::cpRegrowDeadline, kChallengePeriod, "localmessage_002"},
};

void notifyWhenFull(const Counter& counter) {
    const double limit = GamePlayerMgr::sharedPlayer()._userInfoBase.get(counter.limitColumn).parseDouble();
    const double missing = limit - GamePlayerMgr::getUserInfoData()[counter.valueKey].asInt();
    const int sinceDeadline =
        getTimeDiffBetweenNowAndServerTime(DatModule::sharedDatModule().*counter.deadline);
    // A negative difference means that the next point is still to come. A full counter or a
    // deadline already reached schedules nothing.
    if (missing < 1 || sinceDeadline >= 0) return;

    // The next point comes at the deadline and each further one a period later: with 3 missing, a
    // period of 180 and 100 seconds to go, 2 * 180 + 100 = 460. The cap keeps the cast within its
    // range.
    const double delay = std::min<double>((missing - 1) * counter.period - sinceDeadline,
                                          std::numeric_limits<std::uint32_t>::max());
    DeviceModule::sharedDeviceModule().scheduleLocalNotification(static_cast<std::uint32_t>(delay),
                                                                 getString(counter.messageKey));
}

}  // namespace

bool GameApplication::onLaunch() {
    Stage::shared().setFrameInterval(kFrameSeconds);
    TalkingData::start(build::kTalkingDataId, kChannelId);
    MobClickCpp::start(build::kUmengKey, kChannelId);
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_TITLE);
    return true;
}

void GameApplication::onEnterBackground() {
    Stage::shared().setRunning(false);
    Audio::shared().pauseMusic();
    Audio::shared().pauseEffects();
    MobClickCpp::enterBackground();

    // The counters are read from the user data, so without it there is nothing to work out.
    if (DatModule::sharedDatModule().userData.isNull()) return;
    DeviceModule::sharedDeviceModule().cancelAllLocalNotifications();
    for (const Counter& counter : kCounters) notifyWhenFull(counter);
}

void GameApplication::onEnterForeground() {
    Stage::shared().setRunning(true);
    // A muted game stays silent on return, as the pause is not lifted.
    if (!SndModule::isMuted()) {
        Audio::shared().resumeMusic();
        Audio::shared().resumeEffects();
    }
    DeviceModule::sharedDeviceModule().cancelAllLocalNotifications();
    MobClickCpp::enterForeground();
}

}  // namespace tarvo
