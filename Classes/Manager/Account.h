// Whose account this is, and what each step on the road into the game keeps of its reply.
#pragma once

#include <cstddef>
#include <string>

#include "base/JsonValue.h"

namespace tarvo::Account {

// The settings that keep the name and the uuid of the last login with a password.
inline constexpr char kNameSetting[] = "Account";
inline constexpr char kUuidSetting[] = "uuid";
// Far more game servers than any realm list has held. A login reply that lists more is cut to these, so the
// player can still choose among them, and the title builds no more than it can show.
inline constexpr std::size_t kMaxGameServers = 10'000;

std::string storedName();
// The name, or else the uuid, that the account server has on record for this device.
std::string checkedName();
// Makes the account of that successful login reply the current one, keeping at most kMaxGameServers servers.
void adopt(const JsonValue& loginReply);
// Keeps the game server's session, and how far its clock is behind the device's.
void adoptSession(const JsonValue& serverLoginReply);
// Makes the data of a "player.init" reply the player's.
void adoptPlayer(const JsonValue& player);

}  // namespace tarvo::Account
