/*
 * Shows one regrowing value of the player as text, bar and countdown, and carries its growth
 * forward between server replies. An EnergyKind names the keys, deadline and effect, so both kinds
 * share all the code. revalidate takes over the server's figures; tick then counts down and, once
 * the deadline is reached, adds a point and sets the next deadline. The value and the deadline
 * live in DatModule, not in the gauge.
 */
#include "Classes/Scenes/MainLayer/EnergyGauge.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include "Classes/Components/Makers.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/Effects.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressBar.h"

namespace tarvo {
namespace {

int userValue(const char* key) {
    return GamePlayerMgr::getUserInfoData()[key].asInt();
}

}  // namespace

const EnergyKind kStamina{
    .value = "sp",
    .maximum = "spmax",
    .lastRegrowth = "last_sp_regrow_time",
    .deadline = &DatModule::spRegrowDeadline,
    .period = kStaminaPeriod,
    .rose = UPDATE_FLAG_SP,
    .regrowthMoved = UPDATE_FLAG_SP_REGROW,
    .effect = "sp_anim",
    .barTag = 100,
};

const EnergyKind kChallengePoints{
    .value = "cp",
    .maximum = "cpmax",
    .lastRegrowth = "last_cp_regrow_time",
    .deadline = &DatModule::cpRegrowDeadline,
    .period = kChallengePeriod,
    .rose = UPDATE_FLAG_CP,
    .regrowthMoved = UPDATE_FLAG_CP_REGROW,
    .effect = "cp_anim",
    .barTag = 200,
};

void EnergyGauge::addBar() {
    m_bar = addProgressBar(*pane, "city_progress_s.png", m_kind.barTag);
}

void EnergyGauge::revalidate(const UpdateFlags* flags) {
    // A last regrowth at 1000 and a period of 300 give a deadline of 1300. Without the flag the
    // deadline stays as it is, since tick may have moved it on.
    if (flags && flags->has(m_kind.regrowthMoved)) {
        DatModule::sharedDatModule().*m_kind.deadline = userValue(m_kind.lastRegrowth) + m_kind.period;
    }
    showAmount(flags && flags->has(m_kind.rose));
    showTimer();
}

void EnergyGauge::tick() {
    if (isFull() || secondsToNextPoint() > 0) {
        showTimer();
        return;
    }
    DatModule& data = DatModule::sharedDatModule();
    // Counts on from the old deadline, not from now, so overdue time is not lost. With a deadline
    // of 1000, a period of 300 and the time at 1700, three ticks move it to 1300, 1600 and 1900, a
    // point each, unless the gauge fills up earlier.
    data.*m_kind.deadline += m_kind.period;
    data.userData["user"][m_kind.value] = userValue(m_kind.value) + 1;
    showAmount(true);
}

bool EnergyGauge::isFull() const {
    return userValue(m_kind.value) >= userValue(m_kind.maximum);
}

int EnergyGauge::secondsToNextPoint() const {
    // The difference is negative while the deadline lies ahead: -40 gives 40 seconds to go, and 5
    // seconds past it gives 0.
    return std::max(0, -getTimeDiffBetweenNowAndServerTime(DatModule::sharedDatModule().*m_kind.deadline));
}

void EnergyGauge::showAmount(bool animate) {
    const int value = userValue(m_kind.value);
    const int maximum = userValue(m_kind.maximum);
    const float percentage = barPercentage(value, maximum);
    amount->setString(fmt::format("{}/{}", value, maximum));
    if (animate) {
        GamePlayerMgr::playEffectOn(pane, m_kind.effect, {});
        glideBar(*m_bar, percentage);
    } else {
        // A glide still running would overwrite the percentage set below.
        m_bar->stopAllActions();
        m_bar->setPercentage(percentage);
    }
}

void EnergyGauge::showTimer() {
    timer->setString(getTimeStringMinute(isFull() ? 0 : secondsToNextPoint()));
}

void glideBar(ProgressBar& bar, float percentage) {
    constexpr float kSeconds = 0.5f;
    bar.stopAllActions();
    // The start is captured once, so progress runs along a fixed line: from 40 to 60, a progress
    // of 0.5 sets 50.
    bar.runAction(Act::tween(kSeconds, [from = bar.percentage(), percentage](Node& node, float progress) {
        as<ProgressBar>(&node)->setPercentage(std::lerp(from, percentage, progress));
    }));
}

}  // namespace tarvo
