#include "engine/core/Values.h"

#include "base/Text.h"

namespace tarvo {

Object* DictionaryObject::find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.key == key) return entry.value;
    }
    return nullptr;
}

void DictionaryObject::set(std::string key, Object* value) {
    for (Entry& entry : m_entries) {
        if (entry.key != key) continue;
        entry.value = value;
        return;
    }
    m_entries.push_back({std::move(key), value});
}

std::string textOf(Object* object) {
    if (auto* text = as<StringObject>(object)) return text->value;
    if (auto* number = as<IntObject>(object)) return std::to_string(number->value);
    return {};
}

int intOf(Object* object) {
    if (auto* number = as<IntObject>(object)) return number->value;
    return leadingInt(textOf(object));
}

}  // namespace tarvo
