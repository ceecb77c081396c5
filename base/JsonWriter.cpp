#include <fmt/core.h>

#include <cmath>

#include "base/JsonValue.h"

namespace tarvo {
namespace {

class Writer {
public:
    explicit Writer(bool indented) : m_indented(indented) {}

    std::string textOf(const JsonValue& value) {
        write(value);
        return std::move(m_text);
    }

private:
    void write(const JsonValue& value) {
        switch (value.kind()) {
            case JsonValue::Kind::Null: m_text += "null"; break;
            case JsonValue::Kind::Boolean: m_text += value.asBool() ? "true" : "false"; break;
            case JsonValue::Kind::Integer: m_text += std::to_string(value.asInt()); break;
            case JsonValue::Kind::Double: writeDouble(value.asDouble()); break;
            case JsonValue::Kind::String: writeString(value.asString()); break;
            case JsonValue::Kind::Array: writeItems('[', value.asArray(), ']'); break;
            case JsonValue::Kind::Object: writeItems('{', value.asObject(), '}'); break;
        }
    }

    void write(const JsonObject::value_type& member) {
        writeString(member.first);
        m_text += m_indented ? ": " : ":";
        write(member.second);
    }

    template <class Items>
    void writeItems(char open, const Items& items, char close) {
        m_text += open;
        ++m_depth;
        bool first = true;
        for (const auto& item : items) {
            if (!first) m_text += ',';
            first = false;
            breakLine();
            write(item);
        }
        --m_depth;
        if (!first) breakLine();
        m_text += close;
    }

    void writeDouble(double number) {
        const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
        m_text += digits;
        // A whole number gets a fraction, so that it reads back as a double.
        if (digits.find_first_not_of("-0123456789") == std::string::npos) m_text += ".0";
    }

    void writeString(std::string_view text) {
        m_text += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (c == '\n') {
                m_text += "\\n";
            } else if (static_cast<unsigned char>(c) < ' ') {
                m_text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                m_text += c;
            }
        }
        m_text += '"';
    }

    void breakLine() {
        if (m_indented) m_text.append("\n").append(m_depth * 2, ' ');
    }

    bool m_indented;
    std::size_t m_depth = 0;
    std::string m_text;
};

}  // namespace

std::string JsonValue::toCompact() const {
    return Writer(false).textOf(*this);
}

std::string JsonValue::toIndented() const {
    return Writer(true).textOf(*this) + '\n';
}

}  // namespace tarvo
