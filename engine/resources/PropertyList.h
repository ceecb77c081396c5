// Reads XML property lists into dictionaries that keep the file's order.
#pragma once

#include <string_view>

#include "engine/core/Values.h"

namespace tarvo {

// Every string, number and boolean ("1" or "0") becomes a StringObject: read it with textOf() or intOf().
// Null, with one log line, when the file is missing or malformed or its root is no dictionary.
Ref<DictionaryObject> readPropertyList(std::string_view fileName);

}  // namespace tarvo
