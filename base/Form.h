// The bodies of HTTP form posts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Every byte but an ASCII letter or digit becomes "%XX".
std::string percentEncode(std::string_view text);
// Also reads "+" as a space; a broken escape stays as it is.
std::string percentDecode(std::string_view text);

// "name=value&name=value" in the given order, each value encoded.
std::string encodeForm(const FormFields& fields);
using FormMap = std::map<std::string, std::string>;

// Skips empty pieces; of two fields with one name the first counts. Nothing for a body of more than
// `maxFields` pieces, found out before the piece past the bound is decoded.
std::optional<FormMap> decodeForm(std::string_view body, std::size_t maxFields);

}  // namespace tarvo
