// What tests measure of a JSON tree.
#pragma once

#include <cstddef>

#include "base/JsonValue.h"

namespace tarvo {

// The values in the tree, itself and every member and element below it included.
std::size_t valuesIn(const JsonValue& value);

}  // namespace tarvo
