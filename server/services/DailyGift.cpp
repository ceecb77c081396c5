// The gift for the day's first login, which grows with the days that the player has come this month.
#include <chrono>

#include "server/core/Call.h"
#include "server/rules/Goods.h"

namespace tarvo::server {
namespace {

int firstDayOfMonth(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return day + 1 - static_cast<int>(static_cast<unsigned>(date.day()));
}

void giveDailyGift(Player& player) {
    const int today = player.world().day();
    const int lastGiftDay = player.hidden.get("gift_day").asInt();
    // The client shows the calendar while this is 0.
    player.user()["is_get_daily_bonus"] = lastGiftDay >= today ? 1 : 0;
    if (lastGiftDay >= today) return;

    player.hidden["gift_day"] = today;
    if (lastGiftDay < firstDayOfMonth(today)) player.user()["month_login_days"] = 0;
    player.add("month_login_days", 1);
    player.user()["is_daily_bonus_boxed"] = 0;
    const auto gift = player.world().table("dailygift").find(player.number("month_login_days"));
    if (!gift) return;
    const Goods goods{gift->number("itemid"), gift->number("count")};
    // The calendar then says that today's gift waits in the reward box.
    if (!hasRoomFor(player, goods)) player.user()["is_daily_bonus_boxed"] = 1;
    grantUnasked(player, goods);
}

}  // namespace

void registerDailyGift(Registry& registry) {
    registry.onLogin.push_back(giveDailyGift);
}

}  // namespace tarvo::server
