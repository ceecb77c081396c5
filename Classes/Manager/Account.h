// Whose account this is, as the channel's login and the title's dialogs need to know.
#pragma once

#include <string>

#include "base/JsonValue.h"

namespace tarvo::Account {

// The settings that keep the name and the uuid of the last login with a password.
inline constexpr char kNameSetting[] = "Account";
inline constexpr char kUuidSetting[] = "uuid";

std::string storedName();
// The name, or else the uuid, that the account server has on record for this device.
std::string checkedName();
// Makes the account of that successful login reply the current one.
void adopt(const JsonValue& loginReply);

}  // namespace tarvo::Account
