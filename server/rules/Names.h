// What a player or an account may be called, since other players see a name as it was typed.
#pragma once

#include <string_view>

namespace tarvo::server {

enum class NameFault {
    None,
    Blank,  // no character that shows: only spaces, or characters that draw nothing
    Unfit,  // not well-formed UTF-8, or a control, format or separator character other than a space
};

// The no-break and the ideographic space, which input methods type, count as the plain space does: taken
// inside a name, blank on their own.
NameFault nameFault(std::string_view name);
// The name without the spaces, tabs and line ends around it.
std::string_view trimmedName(std::string_view name);

}  // namespace tarvo::server
