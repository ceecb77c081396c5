/*
 * Stores each step's reply in DatModule, the store that the rest of the game reads, and then has
 * GamePlayerMgr refresh what it derives from it. adopt() fills loginData, adoptSession()
 * serverLoginData and adoptPlayer() userData with the two regrow deadlines. In each the store is
 * written first, because setPlayerUid() and resetPlayerInfo() take no argument and read the store.
 */
#include "Classes/Manager/Account.h"

#include "Classes/Constants/Regrowth.h"
#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/resources/UserSettings.h"

namespace tarvo::Account {
namespace {

// In 64 bits, since a reply may hold any number.
int secondsAfter(const JsonValue& moment, std::int64_t seconds) {
    return static_cast<int>(moment.asInt() + seconds);
}

}  // namespace

std::string storedName() {
    return UserSettings::shared().getString(kNameSetting);
}

std::string checkedName() {
    const JsonValue& detail = DatModule::sharedDatModule().checkAccountData.get("data")["detail"];
    const std::string& name = detail["username"].asString();
    return name.empty() ? detail["uuid"].asString() : name;
}

void adopt(const JsonValue& loginReply) {
    JsonValue& login = DatModule::sharedDatModule().loginData;
    const JsonValue& servers = loginReply["data"]["game_server"];
    // A reply whose server list is no array is kept whole too. With 10,001 servers the other
    // branch runs and only the last one is dropped.
    if (!servers.isArray() || servers.size() <= kMaxGameServers) {
        login = loginReply;
    } else {
        Log::warning("the login reply lists {} game servers; keeping the first {}", servers.size(),
                     kMaxGameServers);
        // Copies the rest of the reply without the servers, so that their excess is never copied.
        JsonValue data = JsonObject{};
        for (const auto& [key, value] : loginReply["data"].asObject()) {
            if (key != "game_server") data[key] = value;
        }
        const auto& all = servers.asArray();
        data["game_server"] = JsonArray(all.begin(), all.begin() + kMaxGameServers);
        login = JsonObject{};
        // The top level is rebuilt key by key, so that whatever stands beside "data" survives and
        // only "data" is exchanged for the cut one.
        for (const auto& [key, value] : loginReply.asObject()) login[key] = key == "data" ? data : value;
    }
    GamePlayerMgr::sharedPlayer().setPlayerUid();
}

void adoptSession(const JsonValue& serverLoginReply) {
    // Device time minus server time: 1000 here and 940 there give 60, and a server that runs ahead
    // gives a negative number.
    const auto timeDiff =
        static_cast<int>(std::int64_t{Clock::seconds()} - serverLoginReply["data"]["gmt"].asInt());
    Log::debug("time_diff={}", timeDiff);
    JsonValue& session = DatModule::sharedDatModule().serverLoginData;
    session = serverLoginReply;
    session["time_diff"] = timeDiff;
}

void adoptPlayer(const JsonValue& player) {
    DatModule& data = DatModule::sharedDatModule();
    data.userData = player;
    // Must follow the assignment above, or the player's level and its table row would be those of
    // the previous data.
    GamePlayerMgr::sharedPlayer().resetPlayerInfo();
    data.cpRegrowDeadline = secondsAfter(player["user"]["last_cp_regrow_time"], kChallengePeriod);
    data.spRegrowDeadline = secondsAfter(player["user"]["last_sp_regrow_time"], kStaminaPeriod);
}

}  // namespace tarvo::Account
