#include "Classes/Manager/Account.h"

#include "Classes/Manager/GamePlayerMgr.h"
#include "Classes/Utilites/DatModule.h"
#include "engine/resources/UserSettings.h"

namespace tarvo::Account {

std::string storedName() {
    return UserSettings::shared().getString(kNameSetting);
}

std::string checkedName() {
    const JsonValue& detail = DatModule::sharedDatModule().checkAccountData.get("data")["detail"];
    const std::string& name = detail["username"].asString();
    return name.empty() ? detail["uuid"].asString() : name;
}

void adopt(const JsonValue& loginReply) {
    DatModule::sharedDatModule().loginData = loginReply;
    GamePlayerMgr::sharedPlayer().setPlayerUid();
}

}  // namespace tarvo::Account
