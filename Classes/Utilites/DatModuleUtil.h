// Lookups in the tables and strings, and the time texts. The namespace is inline: write `getString(key)`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Utilites/DatModule.h"

namespace tarvo {

// One of the data module's tables, written `&DatModule::wjbase`, or a table that the caller loaded itself.
struct TableRef {
    TableRef(const StaticTable& own) : table(own) {}
    TableRef(StaticTable DatModule::*member) : table(DatModule::sharedDatModule().*member) {}
    const StaticTable& table;
};

// What a "%s" or "%d" is filled with.
struct TextArgument {
    TextArgument(int number) : text(std::to_string(number)) {}
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(const char* value) : text(value) {}
    std::string text;
};

inline namespace DatModuleUtil {

// An unknown id yields the table's first row, and a table without rows a null one.
//     getUnitByID(&DatModule::itembase, iid)["rare"].parseInt()
const JsonValue& getUnitByID(TableRef table, std::string_view id);
const JsonValue& getUnitByID(TableRef table, int id);
const JsonArray& getRows(TableRef table);

// The key's text in the current language; the key itself when no string table holds it.
std::string getString(std::string_view key);
// The same, with each "%s" or "%d" replaced by the next argument and "%%" by "%". Texts are downloaded,
// so they never go to printf.
//     getString("boardcast_4001", {name, floor})
std::string getString(std::string_view key, std::initializer_list<TextArgument> arguments);

// The experience at which a level begins.
float getMaxExpByLevel(int level, int sid);
int getPlayerMaxExpByLevel(int level);

std::string getTimeString(double seconds);        // HH:MM:SS
std::string getTimeStringMinute(double seconds);  // MM:SS, without the hours
std::string getTimeStringDHMS(double seconds);    // days, hours and minutes, localised
std::string getDateString(int time);              // local date and time
std::string getDate(int time);

// The server seconds since that moment; negative while it lies ahead.
int getTimeDiffBetweenNowAndServerTime(int serverTime);
std::string getRelativeCNTime(int serverTime);

std::string stringForInt(int number);
std::string jointStringAndInt(std::string_view text, int number);
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

}  // namespace DatModuleUtil
}  // namespace tarvo
