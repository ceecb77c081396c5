#include "tests/support/system/Trees.h"

namespace tarvo {

std::size_t valuesIn(const JsonValue& value) {
    std::size_t values = 1;
    for (const JsonValue& element : value.asArray()) values += valuesIn(element);
    for (const auto& [key, member] : value.asObject()) values += valuesIn(member);
    return values;
}

}  // namespace tarvo
