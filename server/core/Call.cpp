/*
 * Hands a handler its arguments, refusing those missing or of the wrong kind, and notes an outcome
 * beside the value it returns. Numbers skip the shared kind check, since they may come as text.
 */
#include "server/core/Call.h"

namespace tarvo::server {

const std::string& Call::text(std::size_t index) const {
    return argument(index, JsonValue::Kind::String).asString();
}

int Call::number(std::size_t index) const {
    require(index < m_arguments.size(), kBadArgument);
    return checkedNumber(m_arguments[index]);
}

const JsonValue& Call::object(std::size_t index) const {
    return argument(index, JsonValue::Kind::Object);
}

const JsonArray& Call::array(std::size_t index) const {
    return argument(index, JsonValue::Kind::Array).asArray();
}

JsonValue Call::lose(ErrorCode error) {
    m_outcome = Outcome::Lost;
    return error.code;
}

// The tree is copied here, so changes made after this call are not in the answer.
JsonValue Call::wholeTree() {
    m_outcome = Outcome::WholeTree;
    return player.tree;
}

const JsonValue& Call::argument(std::size_t index, JsonValue::Kind kind) const {
    require(index < m_arguments.size() && m_arguments[index].kind() == kind, kBadArgument);
    return m_arguments[index];
}

int checkedNumber(const JsonValue& value) {
    if (value.isInt()) return value.asInt();
    const int number = value.parseInt();
    // Only the text that the number prints back to passes: "007" is refused, since 7 prints as
    // "7".
    require(value.asString() == std::to_string(number), kBadArgument);
    return number;
}

}  // namespace tarvo::server
