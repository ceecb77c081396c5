#include "Classes/Utilites/DatModuleUtil.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Text.h"

namespace tarvo {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

int clampedToInt(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int wholeSeconds(double seconds) {
    return seconds > 0 ? clampedToInt(seconds) : 0;
}

std::string localTimeText(int time, const char* pattern) {
    const std::time_t moment = time;
    std::tm parts{};
    localtime_r(&moment, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

}  // namespace

const JsonValue& DatModuleUtil::getUnitByID(TableRef table, std::string_view id) {
    return table.table["base"]["base"][static_cast<std::size_t>(table.table["dict"][id].asInt())];
}

const JsonValue& DatModuleUtil::getUnitByID(TableRef table, int id) {
    return getUnitByID(table, stringForInt(id));
}

const JsonArray& DatModuleUtil::getRows(TableRef table) {
    return table.table["base"]["base"].asArray();
}

std::string DatModuleUtil::getString(std::string_view key) {
    for (const auto table : {&DatModule::stringlist, &DatModule::localstring}) {
        const JsonValue& row = getUnitByID(table, key);
        if (row["string_id"].asString() == key) {
            return row["string" + DatModule::sharedDatModule().getPostfix()].asString();
        }
    }
    return std::string(key);
}

std::string DatModuleUtil::getString(std::string_view key, std::initializer_list<TextArgument> arguments) {
    const std::string pattern = getString(key);
    const TextArgument* next = arguments.begin();
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char conversion = pattern[i] == '%' ? pattern[i + 1] : '\0';
        if (conversion == 's' || conversion == 'd') {
            if (next != arguments.end()) text += (next++)->text;
            ++i;
        } else {
            text += pattern[i];
            if (conversion == '%') ++i;
        }
    }
    return text;
}

float DatModuleUtil::getMaxExpByLevel(int level, int sid) {
    if (level <= 1) return 0;
    return static_cast<float>(getUnitByID(&DatModule::wjexp, level)["needexp"].parseDouble()) *
           static_cast<float>(getUnitByID(&DatModule::wjbase, sid)["expadd"].parseDouble());
}

int DatModuleUtil::getPlayerMaxExpByLevel(int level) {
    return getUnitByID(&DatModule::playerexp, level)["needexp"].parseInt();
}

std::string DatModuleUtil::getTimeString(double seconds) {
    return fmt::format("{:02}:{}", wholeSeconds(seconds) / kHour, getTimeStringMinute(seconds));
}

std::string DatModuleUtil::getTimeStringMinute(double seconds) {
    const int whole = wholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole % kHour / kMinute, whole % kMinute);
}

std::string DatModuleUtil::getTimeStringDHMS(double seconds) {
    struct Unit {
        int seconds;
        const char* key;
    };
    static constexpr Unit kUnits[] = {
        {kDay, "system_day"}, {kHour, "system_hour"}, {kMinute, "system_minute"}};

    int left = std::max(wholeSeconds(std::abs(seconds)), kMinute);
    std::string text;
    for (const Unit& unit : kUnits) {
        if (left >= unit.seconds) text += stringForInt(left / unit.seconds) + getString(unit.key);
        left %= unit.seconds;
    }
    return text;
}

std::string DatModuleUtil::getDateString(int time) {
    return localTimeText(time, "%Y-%m-%d %H:%M:%S");
}

std::string DatModuleUtil::getDate(int time) {
    return localTimeText(time, "%Y-%m-%d");
}

int DatModuleUtil::getTimeDiffBetweenNowAndServerTime(int serverTime) {
    const int clockOffset = DatModule::sharedDatModule().serverLoginData.get("time_diff").asInt();
    return clampedToInt(static_cast<double>(Clock::seconds()) - serverTime - clockOffset);
}

std::string DatModuleUtil::getRelativeCNTime(int serverTime) {
    return getTimeStringDHMS(getTimeDiffBetweenNowAndServerTime(serverTime));
}

std::string DatModuleUtil::stringForInt(int number) {
    return std::to_string(number);
}

std::string DatModuleUtil::jointStringAndInt(std::string_view text, int number) {
    return fmt::format("{}{}", text, number);
}

std::vector<std::string> DatModuleUtil::split(std::string_view text, std::string_view delimiter) {
    return splitText(text, delimiter);
}

}  // namespace tarvo
