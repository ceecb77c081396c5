// Plain values as objects, for a node's user object, a notification's object and property lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace tarvo {

struct StringObject final : Object {
    explicit StringObject(std::string text) : value(std::move(text)) {}
    std::string value;
};

struct IntObject final : Object {
    explicit IntObject(int number) : value(number) {}
    int value;
};

struct ArrayObject final : Object {
    // Null beyond the end.
    Object* at(std::size_t index) const { return index < items.size() ? items[index].get() : nullptr; }
    std::vector<Ref<Object>> items;
};

// Keeps its entries in the order in which they were first set.
class DictionaryObject final : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> value;
    };

    Object* find(std::string_view key) const;
    void set(std::string key, Object* value);
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// The text of a StringObject or the digits of an IntObject; empty for anything else, null included.
std::string textOf(Object* object);
// The value of an IntObject or the leading number of a StringObject; 0 for anything else.
int intOf(Object* object);

}  // namespace tarvo
