// How a reply's delta patches the player data.
#include <algorithm>
#include <optional>
#include <string>

#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

bool isContainer(const JsonValue& value) {
    return value.isObject() || value.isArray();
}

std::size_t textOf(const JsonValue& value) {
    return value.isString() ? value.asString().size() : 0;
}

// What a value holds, itself included: values, and bytes of keys and texts.
struct Size {
    std::size_t values = 0;
    std::size_t text = 0;
};

void measure(const JsonValue& value, Size& size) {
    ++size.values;
    size.text += textOf(value);
    if (value.isArray()) {
        for (const JsonValue& element : value.asArray()) measure(element, size);
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.asObject()) {
            size.text += key.size();
            measure(member, size);
        }
    }
}

std::size_t roomUnder(std::size_t bound, std::size_t used) {
    return bound - std::min(used, bound);
}

// One delta's merge, which keeps count of what the tree may still take and of what it has skipped.
class Merge {
public:
    explicit Merge(const JsonValue& tree) : m_tree(tree) {}

    // Once a delta, however much of it was skipped.
    void report() const {
        if (m_ignoredKeys > 0) {
            Log::warning("Ignored {} delta keys outside the bounds of arrays, the first \"{}\"",
                         m_ignoredKeys, m_firstIgnoredKey);
        }
        if (m_ignoredElements > 0) {
            Log::warning("Ignored {} delta elements past the bound of {} on an array", m_ignoredElements,
                         DatModule::kMaxArrayLength);
        }
        if (m_ignoredMembers > 0) {
            Log::warning("Ignored {} new members past the bound of {} on an object, the first \"{}\"",
                         m_ignoredMembers, DatModule::kMaxObjectMembers, m_firstIgnoredMember);
        }
        if (m_ignoredValues > 0) {
            Log::warning(
                "Ignored {} delta values past the bounds of {} values and {} bytes of text in the whole tree",
                m_ignoredValues, DatModule::kMaxTreeNodes, DatModule::kMaxTreeTextBytes);
        }
    }

    void into(JsonValue& destination, const JsonValue& delta) {
        if (delta.isNull()) return;
        if (!isContainer(delta)) {
            const std::size_t grows = textOf(delta) - std::min(textOf(delta), textOf(destination));
            if (grows == 0 || mayAdd(0, grows)) destination = delta;
        } else if (!isContainer(destination)) {
            destination = copyOf(delta);
        } else if (delta.isArray()) {
            mergeElements(destination, delta.asArray());
        } else if (destination.isObject()) {
            mergeMembersIntoObject(destination.makeObject(), delta.asObject());
        } else {
            mergeMembersIntoArray(destination.makeArray(), delta.asObject());
        }
    }

private:
    void mergeMembersIntoObject(JsonObject& object, const JsonObject& delta) {
        for (const auto& [key, value] : delta) {
            const auto member = object.find(key);
            if (member != object.end()) {
                if (DatModule::isNull(value)) {
                    object.erase(member);
                } else {
                    into(member->second, value);
                }
            } else if (!DatModule::isNull(value) && mayAddMember(object, key, textOf(value))) {
                object.emplace(key, copyOf(value));
            }
        }
    }

    void mergeMembersIntoArray(JsonArray& array, const JsonObject& delta) {
        for (const auto& [key, value] : delta) {
            const int number = leadingInt(key);
            const auto index = static_cast<std::size_t>(number);
            if (number < 0 || key.starts_with('-') || !mayReach(array, index)) {
                if (m_ignoredKeys++ == 0) m_firstIgnoredKey = key;
                continue;
            }
            if (index >= array.size()) {
                if (!mayAdd(index + 1 - array.size())) continue;
                m_gapNullsLeft -= index - array.size();
                array.resize(index + 1);
            }
            into(array[index], value);
        }
    }

    bool mayReach(const JsonArray& array, std::size_t index) const {
        if (index < array.size()) return true;
        const std::size_t gap = index - array.size();
        return index < DatModule::kMaxArrayLength && gap <= DatModule::kMaxArrayGap && gap <= m_gapNullsLeft;
    }

    void mergeElements(JsonValue& container, const JsonArray& delta) {
        // An array that arrived whole may be longer than the bound; it just does not grow. An object takes
        // an array's elements as members named by their positions, and no more of them than an array would.
        const std::size_t room = container.isArray() ? std::max(container.size(), DatModule::kMaxArrayLength)
                                                     : DatModule::kMaxArrayLength;
        const std::size_t count = std::min(delta.size(), room);
        m_ignoredElements += delta.size() - count;
        if (container.isArray()) {
            JsonArray& array = container.makeArray();
            for (std::size_t i = 0; i < count; ++i) {
                if (i >= array.size()) {
                    if (!mayAdd(1)) {
                        m_ignoredValues += count - i - 1;
                        return;
                    }
                    array.emplace_back();
                }
                into(array[i], delta[i]);
            }
            return;
        }
        JsonObject& object = container.makeObject();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            const auto member = object.find(key);
            if (member != object.end()) {
                into(member->second, delta[i]);
            } else if (mayAddMember(object, key, textOf(delta[i]))) {
                object.emplace(key, copyOf(delta[i]));
            }
        }
    }

    // A copy of a delta that lands where the tree held no container, as far as the bounds let it grow. The
    // caller has made room for the value itself.
    JsonValue copyOf(const JsonValue& value) {
        if (value.isArray()) {
            JsonArray copy;
            const JsonArray& elements = value.asArray();
            const std::size_t count = std::min(elements.size(), DatModule::kMaxArrayLength);
            m_ignoredElements += elements.size() - count;
            copy.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (!mayAdd(1, textOf(elements[i]))) {
                    m_ignoredValues += count - i - 1;
                    break;
                }
                copy.push_back(copyOf(elements[i]));
            }
            return copy;
        }
        if (value.isObject()) {
            JsonObject copy;
            for (const auto& [key, member] : value.asObject()) {
                if (mayAddMember(copy, key, textOf(member)))
                    copy.emplace_hint(copy.end(), key, copyOf(member));
            }
            return copy;
        }
        return value;
    }

    // A new member takes a place in its object, and a value and its key's bytes in the tree.
    bool mayAddMember(const JsonObject& object, const std::string& key, std::size_t text = 0) {
        if (object.size() >= DatModule::kMaxObjectMembers) {
            if (m_ignoredMembers++ == 0) m_firstIgnoredMember = key;
            return false;
        }
        return mayAdd(1, key.size() + text);
    }

    // The tree is measured once in a merge, when it first grows: most deltas only change what it holds.
    bool mayAdd(std::size_t values, std::size_t text = 0) {
        if (!m_room) {
            Size used;
            measure(m_tree, used);
            m_room = Size{roomUnder(DatModule::kMaxTreeNodes, used.values),
                          roomUnder(DatModule::kMaxTreeTextBytes, used.text)};
        }
        if (values > m_room->values || text > m_room->text) {
            ++m_ignoredValues;
            return false;
        }
        m_room->values -= values;
        m_room->text -= text;
        return true;
    }

    const JsonValue& m_tree;
    std::optional<Size> m_room;
    std::size_t m_gapNullsLeft = DatModule::kMaxGapNullsPerDelta;
    std::size_t m_ignoredKeys = 0;
    std::string m_firstIgnoredKey;
    std::size_t m_ignoredElements = 0;
    std::size_t m_ignoredMembers = 0;
    std::string m_firstIgnoredMember;
    std::size_t m_ignoredValues = 0;
};

}  // namespace

void DatModule::updateUserDataServer(JsonValue& destination, const JsonValue& delta) {
    Merge merge(destination);
    merge.into(destination, delta);
    merge.report();
}

bool DatModule::isWithinBounds(const JsonValue& tree) {
    // Walked with a stop at the first bound passed, so that a tree far past them costs no more than one at
    // them.
    Size used;
    const auto within = [&used](const auto& self, const JsonValue& value) -> bool {
        if (++used.values > kMaxTreeNodes) return false;
        used.text += textOf(value);
        if (used.text > kMaxTreeTextBytes) return false;
        if (value.isArray()) {
            return std::ranges::all_of(value.asArray(),
                                       [&](const JsonValue& each) { return self(self, each); });
        }
        if (!value.isObject()) return true;
        if (value.asObject().size() > kMaxObjectMembers) return false;
        for (const auto& [key, member] : value.asObject()) {
            used.text += key.size();
            if (!self(self, member)) return false;
        }
        return true;
    };
    return within(within, tree);
}

bool DatModule::isNull(const JsonValue& value) {
    return value.isNull() || (isContainer(value) && value.empty());
}

}  // namespace tarvo
