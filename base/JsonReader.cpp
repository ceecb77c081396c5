#include <simdjson.h>

#include <algorithm>
#include <bitset>
#include <tuple>
#include <utility>

#include "base/JsonValue.h"

namespace tarvo {
namespace {

// Converting, copying and destroying a value all recurse, so the depth is what bounds the stack.
constexpr std::size_t kMaxDepth = 128;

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

// Counts the values of a text, stopping as soon as there are more than the budget, and allocates nothing. The
// count is never short, and exact for JSON without repeated keys; what is not JSON the parser refuses after.
bool withinBudget(std::string_view text, std::size_t budget, std::string* error) {
    // Whether each open container is an object; one deeper than the parser takes needs no further count.
    std::bitset<kMaxDepth + 2> isObject;
    std::size_t depth = 0;
    std::size_t values = 0;
    bool expectingKey = false;
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case ' ':
            case '\t':
            case '\r':
            case '\n': continue;
            case ',': expectingKey = depth > 0 && isObject[depth - 1]; continue;
            case ':': expectingKey = false; continue;
            case ']':
            case '}':
                if (depth > 0) --depth;
                continue;
            case '"':
                for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\' ? 1 : 0;
                if (expectingKey) {
                    expectingKey = false;
                    continue;
                }
                break;
            case '[':
            case '{':
                if (depth == isObject.size()) return fail(simdjson::error_message(simdjson::DEPTH_ERROR));
                isObject[depth++] = c == '{';
                expectingKey = c == '{';
                break;
            default:
                // A number or a literal, which ends where white space, punctuation or a text begins.
                i = std::min(text.find_first_of(" \t\r\n,:[]{}\"", i), text.size()) - 1;
                break;
        }
        if (++values > budget) return fail("more than " + std::to_string(budget) + " values");
    }
    return true;
}

}  // namespace

std::optional<JsonValue> JsonValue::parse(std::string_view text, Budget budget, std::string* error) {
    if (!withinBudget(text, budget.values, error)) return std::nullopt;
    return parse(text, error);
}

std::optional<JsonValue> JsonValue::parse(std::string_view text, std::string* error) {
    // Inside a member, so that it may build each value in its place in the tree rather than move it there.
    struct Reader {
        static void read(simdjson::dom::element element, JsonValue& out) {
            using Type = simdjson::dom::element_type;
            switch (element.type()) {
                case Type::BOOL: out.m_value.emplace<bool>(element.get_bool().value_unsafe()); return;
                case Type::INT64: {
                    const std::int64_t number = element.get_int64().value_unsafe();
                    if (std::in_range<int>(number)) {
                        out.m_value.emplace<int>(static_cast<int>(number));
                    } else {
                        out.m_value.emplace<double>(static_cast<double>(number));
                    }
                    return;
                }
                case Type::UINT64:
                case Type::DOUBLE: out.m_value.emplace<double>(element.get_double().value_unsafe()); return;
                case Type::STRING:
                    out.m_value.emplace<std::string>(element.get_string().value_unsafe());
                    return;
                case Type::ARRAY: {
                    const simdjson::dom::array source = element.get_array().value_unsafe();
                    JsonArray& elements = out.m_value.emplace<JsonArray>();
                    elements.reserve(source.size());
                    for (const simdjson::dom::element each : source) read(each, elements.emplace_back());
                    return;
                }
                case Type::OBJECT: {
                    const simdjson::dom::object source = element.get_object().value_unsafe();
                    JsonObject& members = out.m_value.emplace<JsonObject>();
                    // Our own writer sorts keys, so the end is nearly always the right place. A key met
                    // again finds its first value, and the last one read stays.
                    for (const auto member : source) {
                        const auto place =
                            members.emplace_hint(members.end(), std::piecewise_construct,
                                                 std::forward_as_tuple(member.key), std::tuple<>());
                        read(member.value, place->second);
                    }
                    return;
                }
                case Type::NULL_VALUE: break;
            }
            out.m_value.emplace<std::monostate>();
        }
    };

    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::error_code status = parser.allocate(text.size(), kMaxDepth);
    if (!status) status = text.empty() ? simdjson::EMPTY : parser.parse(text.data(), text.size()).get(root);
    if (status == simdjson::NUMBER_ERROR) status = parser.parse(withLongNumbersAsDoubles(text)).get(root);
    if (status) {
        if (error) *error = simdjson::error_message(status);
        return std::nullopt;
    }
    std::optional<JsonValue> value(std::in_place);
    Reader::read(root, *value);
    return value;
}

}  // namespace tarvo
