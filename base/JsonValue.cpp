#include "base/JsonValue.h"

#include <ostream>

#include "base/Text.h"

namespace tarvo {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& value) {
    static const T kEmpty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : kEmpty;
}

}  // namespace

JsonValue::JsonValue() noexcept = default;
JsonValue::JsonValue(std::nullptr_t) noexcept {}
JsonValue::JsonValue(bool value) noexcept : m_value(value) {}
JsonValue::JsonValue(int value) noexcept : m_value(value) {}
JsonValue::JsonValue(double value) noexcept : m_value(value) {}
JsonValue::JsonValue(const char* value) : JsonValue(std::string_view(value)) {}
JsonValue::JsonValue(std::string_view value) : m_value(std::in_place_type<std::string>, value) {}
JsonValue::JsonValue(std::string value) noexcept : m_value(std::move(value)) {}
JsonValue::JsonValue(JsonArray value) noexcept : m_value(std::move(value)) {}
JsonValue::JsonValue(JsonObject value) noexcept : m_value(std::move(value)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    m_value = std::move(other.m_value);
    return *this;
}

bool JsonValue::asBool() const {
    return heldOrEmpty<bool>(m_value);
}

int JsonValue::asInt() const {
    return heldOrEmpty<int>(m_value);
}

double JsonValue::asDouble() const {
    return isInt() ? asInt() : heldOrEmpty<double>(m_value);
}

const std::string& JsonValue::asString() const {
    return heldOrEmpty<std::string>(m_value);
}

const JsonArray& JsonValue::asArray() const {
    return heldOrEmpty<JsonArray>(m_value);
}

const JsonObject& JsonValue::asObject() const {
    return heldOrEmpty<JsonObject>(m_value);
}

int JsonValue::parseInt() const {
    return leadingInt(asString());
}

double JsonValue::parseDouble() const {
    return leadingDouble(asString());
}

JsonArray& JsonValue::makeArray() {
    return isArray() ? std::get<JsonArray>(m_value) : m_value.emplace<JsonArray>();
}

JsonObject& JsonValue::makeObject() {
    return isObject() ? std::get<JsonObject>(m_value) : m_value.emplace<JsonObject>();
}

const JsonValue& JsonValue::get(std::string_view key) const {
    const JsonObject& members = asObject();
    const auto found = members.find(key);
    return found == members.end() ? null() : found->second;
}

const JsonValue& JsonValue::get(std::size_t index) const {
    const JsonArray& elements = asArray();
    return index < elements.size() ? elements[index] : null();
}

JsonValue& JsonValue::operator[](std::string_view key) {
    JsonObject& members = makeObject();
    auto place = members.lower_bound(key);
    if (place == members.end() || place->first != key) place = members.emplace_hint(place, key, JsonValue());
    return place->second;
}

JsonValue& JsonValue::operator[](std::size_t index) {
    JsonArray& elements = makeArray();
    if (index >= elements.size()) elements.resize(index + 1);
    return elements.at(index);
}

std::size_t JsonValue::size() const {
    return isArray() ? asArray().size() : asObject().size();
}

void JsonValue::append(JsonValue element) {
    makeArray().push_back(std::move(element));
}

void JsonValue::erase(std::string_view key) {
    auto* members = std::get_if<JsonObject>(&m_value);
    if (!members) return;
    if (const auto found = members->find(key); found != members->end()) members->erase(found);
}

bool JsonValue::operator==(const JsonValue& other) const {
    return m_value == other.m_value;
}

const JsonValue& JsonValue::null() {
    static const JsonValue kNull;
    return kNull;
}

void PrintTo(const JsonValue& value, std::ostream* out) {
    *out << value.toCompact();
}

}  // namespace tarvo
