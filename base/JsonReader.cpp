#include <simdjson.h>

#include <utility>

#include "base/JsonValue.h"

namespace tarvo {
namespace {

// Converting, copying and destroying a value all recurse, so the depth is what bounds the stack.
constexpr std::size_t kMaxDepth = 128;

JsonValue convert(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::BOOL: return element.get_bool().value_unsafe();
        case Type::INT64: {
            const std::int64_t number = element.get_int64().value_unsafe();
            if (std::in_range<int>(number)) return static_cast<int>(number);
            return static_cast<double>(number);
        }
        case Type::UINT64:
        case Type::DOUBLE: return element.get_double().value_unsafe();
        case Type::STRING: return element.get_string().value_unsafe();
        case Type::ARRAY: {
            const simdjson::dom::array source = element.get_array().value_unsafe();
            JsonArray elements;
            elements.reserve(source.size());
            for (const simdjson::dom::element each : source) elements.push_back(convert(each));
            return elements;
        }
        case Type::OBJECT: {
            const simdjson::dom::object source = element.get_object().value_unsafe();
            JsonObject members;
            // Our own writer sorts keys, so the end is nearly always the right place.
            for (const auto member : source) {
                members.insert_or_assign(members.end(), std::string(member.key), convert(member.value));
            }
            return members;
        }
        case Type::NULL_VALUE: break;
    }
    return {};
}

// simdjson refuses whole numbers beyond 64 bits; with a fraction it reads them as doubles.
std::string withLongNumbersAsDoubles(std::string_view text) {
    constexpr std::size_t kSafeDigits = 18;
    std::string result;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        bool isLong = false;
        if (inString && text[i] == '\\') {
            length = 2;
        } else if (text[i] == '"') {
            inString = !inString;
        } else if (!inString && (text[i] == '-' || (text[i] >= '0' && text[i] <= '9'))) {
            const std::string_view number = text.substr(i, text.find_first_not_of("+-.0123456789eE", i) - i);
            length = number.size();
            isLong = length > kSafeDigits && number.find_first_of(".eE") == std::string_view::npos;
        }
        result.append(text.substr(i, length)).append(isLong ? ".0" : "");
        i += length;
    }
    return result;
}

}  // namespace

std::optional<JsonValue> JsonValue::parse(std::string_view text, std::string* error) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::error_code status = parser.allocate(text.size(), kMaxDepth);
    if (!status) status = text.empty() ? simdjson::EMPTY : parser.parse(text.data(), text.size()).get(root);
    if (status == simdjson::NUMBER_ERROR) status = parser.parse(withLongNumbersAsDoubles(text)).get(root);
    if (!status) return convert(root);
    if (error) *error = simdjson::error_message(status);
    return std::nullopt;
}

}  // namespace tarvo
