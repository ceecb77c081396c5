// How a reply's delta patches the player data.
#include <algorithm>
#include <string>

#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

bool isContainer(const JsonValue& value) {
    return value.isObject() || value.isArray();
}

// One delta's merge, which keeps count of the gaps that it has filled and of what it has skipped.
class Merge {
public:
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
    }

    void into(JsonValue& destination, const JsonValue& delta) {
        if (delta.isNull()) return;
        if (!isContainer(delta) || !isContainer(destination)) {
            destination = delta;
        } else if (delta.isArray()) {
            mergeElements(destination, delta.asArray());
        } else if (destination.isObject()) {
            mergeMembersIntoObject(destination, delta.asObject());
        } else {
            mergeMembersIntoArray(destination.makeArray(), delta.asObject());
        }
    }

private:
    void mergeMembersIntoObject(JsonValue& object, const JsonObject& delta) {
        for (const auto& [key, value] : delta) {
            if (DatModule::isNull(value)) {
                object.erase(key);
            } else {
                into(object[key], value);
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
        std::size_t count = delta.size();
        if (container.isArray()) {
            // An array that arrived whole may be longer than the bound; it just does not grow.
            const std::size_t room = std::max(container.size(), DatModule::kMaxArrayLength);
            if (count > room) {
                m_ignoredElements += count - room;
                count = room;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            into(container.isArray() ? container[i] : container[std::to_string(i)], delta[i]);
        }
    }

    std::size_t m_gapNullsLeft = DatModule::kMaxGapNullsPerDelta;
    std::size_t m_ignoredKeys = 0;
    std::string m_firstIgnoredKey;
    std::size_t m_ignoredElements = 0;
};

}  // namespace

void DatModule::updateUserDataServer(JsonValue& destination, const JsonValue& delta) {
    Merge merge;
    merge.into(destination, delta);
    merge.report();
}

bool DatModule::isNull(const JsonValue& value) {
    return value.isNull() || (isContainer(value) && value.empty());
}

}  // namespace tarvo
