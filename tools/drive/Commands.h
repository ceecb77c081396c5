// The driver's command language; docs/driver.md lists the commands.
#pragma once

#include <string_view>

#include "base/JsonValue.h"

namespace tarvo::drive {

class Driver;

// {"ok": true, ...} or {"ok": false, "error": reason}.
JsonValue runCommand(Driver& driver, std::string_view line);

}  // namespace tarvo::drive
