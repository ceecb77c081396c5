// The login calendar at a full bag says that today's gift waits in the reward box, in each language and
// frame.
#include <cstdlib>
#include <tuple>

#include <fmt/format.h>

#include "engine/scene/Label.h"
#include "server/LocalServer.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

// The first day's gift of the month, which is the veteran's first login.
constexpr int kFirstDaysGift = 1105;
constexpr const char* kNote = "HUDDailyReward #m_boxedNote";

class CalendarNote : public Scenario, public testing::WithParamInterface<std::tuple<const char*, Size>> {
protected:
    void SetUp() override {
        options.language = std::get<0>(GetParam());
        options.frame = std::get<1>(GetParam());
        usePlayer("veteran");
        launch();
    }

    // As enter() does it, but stopping at the calendar.
    void untilCalendar() {
        until("SelectServerLayer");
        tap("SelectServerItem #m_SelectBtn");
        tap("SelectServerLayer #m_ConfirmBtn");
        until("UIAnoncement");
        tap("UIAnoncement #m_closeBtn");
        until("HUDDailyReward #m_ConfirmBtn");
        wait(0.5);
    }
};

bool meet(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST_P(CalendarNote, SaysWhereTheGiftWentAtAFullBagAndOnlyThen) {
    editPlayer([](JsonValue& player) { fillBag(player, kFirstDaysGift); });
    untilCalendar();
    EXPECT_EQ(data("tmppack").size(), 1u);
    const auto* note = find<Label>(kNote);
    EXPECT_EQ(note->string(), text("daily_gift_boxed"));
    EXPECT_FALSE(note->overflows());
    EXPECT_FALSE(meet(note->boundsInWorld(), find("HUDDailyReward #m_ConfirmBtn")->boundsInWorld()));
    // For looking at it: TARVO_SHOTS=/tmp/shots build/bin/test-scenarios-rewards
    // --gtest_filter='Each/Calendar*'
    if (const char* folder = std::getenv("TARVO_SHOTS")) {
        shot(fmt::format("{}/calendar_{}_{}x{}.png", folder, options.language, options.frame.width,
                         options.frame.height));
    }
    tap("HUDDailyReward #m_ConfirmBtn");
    open(LAYER_ID_DAILYREWARD);
    EXPECT_FALSE(isShown(kNote));

    // The next day's gift finds room: a stack of armour that filled the bag has gone.
    server().editPlayer(uid(), [](JsonValue& player) { player["pack"].erase("a0000"); });
    skip(24 * 60 * 60);
    launch();
    untilCalendar();
    EXPECT_FALSE(isShown(kNote));
    expectInStep();
}

std::string nameOf(const testing::TestParamInfo<CalendarNote::ParamType>& info) {
    const auto& [language, frame] = info.param;
    return fmt::format("{}_{}x{}", language, frame.width, frame.height);
}

INSTANTIATE_TEST_SUITE_P(Each, CalendarNote,
                         testing::Combine(testing::Values("en", "sc", "tc", "jp"),
                                          testing::Values(Size{960, 640}, Size{1136, 640})),
                         nameOf);

}  // namespace
}  // namespace tarvo
