// "base_data": what the client's merge needs to turn the tree that it was told into the present one.
#pragma once

#include "base/JsonValue.h"

namespace tarvo::server {

class Player;

// Null when there is nothing to tell.
JsonValue deltaFor(const Player& player, const JsonValue& told);

// Null, {} and [], which the client's merge takes for "remove this member".
bool isNothing(const JsonValue& value);

}  // namespace tarvo::server
