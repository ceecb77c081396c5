// A JSON value: every reply, request argument, table and the player data is one.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvo {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
// Keys stay sorted, which fixes the order of every list built by walking an object.
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

class JsonValue {
public:
    enum class Kind { Null, Boolean, Integer, Double, String, Array, Object };

    JsonValue() noexcept;
    JsonValue(std::nullptr_t) noexcept;
    JsonValue(bool value) noexcept;
    JsonValue(int value) noexcept;
    JsonValue(double value) noexcept;
    JsonValue(const char* value);
    JsonValue(std::string_view value);
    JsonValue(std::string value) noexcept;
    JsonValue(JsonArray value) noexcept;
    JsonValue(JsonObject value) noexcept;
    JsonValue(const void*) = delete;  // or any pointer would become a boolean

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    // By value, so that a value can be replaced by one of its own members.
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    // Strict JSON of bounded depth. A whole number beyond 32 bits becomes a double.
    static std::optional<JsonValue> parse(std::string_view text, std::string* error = nullptr);
    // How many values a text may hold, containers and what they hold alike: {"a": [1]} holds three.
    struct Budget {
        std::size_t values;
    };
    // The same, for text from outside: one holding more values than the budget is refused as it is counted,
    // before anything is built, so that a text costs about its own size whatever it holds.
    static std::optional<JsonValue> parse(std::string_view text, Budget budget, std::string* error = nullptr);
    std::string toCompact() const;
    std::string toIndented() const;

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isInt() const { return kind() == Kind::Integer; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed getters: the empty default when the value is of another kind.
    bool asBool() const;
    int asInt() const;
    double asDouble() const;  // integers too: 2.0 and 2 are one number in JSON
    const std::string& asString() const;
    const JsonArray& asArray() const;
    const JsonObject& asObject() const;

    // Table columns are texts: these read a text's leading number, and give 0 for any other kind.
    int parseInt() const;
    double parseDouble() const;

    // The container itself; a value of another kind is first replaced by an empty one.
    JsonArray& makeArray();
    JsonObject& makeObject();

    // Reading: null when absent; never changes the value.
    const JsonValue& get(std::string_view key) const;
    const JsonValue& get(std::size_t index) const;
    const JsonValue& operator[](std::string_view key) const { return get(key); }
    const JsonValue& operator[](std::size_t index) const { return get(index); }

    // Writing: inserts a null where nothing is yet.
    JsonValue& operator[](std::string_view key);
    JsonValue& operator[](std::size_t index);

    bool has(std::string_view key) const { return !get(key).isNull(); }
    std::size_t size() const;  // elements or members; 0 for other kinds
    bool empty() const { return size() == 0; }
    void append(JsonValue element);
    void erase(std::string_view key);

    bool operator==(const JsonValue& other) const;

    static const JsonValue& null();

private:
    std::variant<std::monostate, bool, int, double, std::string, JsonArray, JsonObject> m_value;
};

// Lets GoogleTest print values as JSON.
void PrintTo(const JsonValue& value, std::ostream* out);

}  // namespace tarvo
