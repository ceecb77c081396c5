// How a reply's delta patches the player data.
#include <algorithm>

#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

bool isContainer(const JsonValue& value) {
    return value.isObject() || value.isArray();
}

class Merge {
public:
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
        std::size_t ignored = 0;
        const std::string* firstIgnored = nullptr;
        for (const auto& [key, value] : delta) {
            const int number = leadingInt(key);
            const auto index = static_cast<std::size_t>(number);
            if (number < 0 || key.starts_with('-') || !mayReach(array, index)) {
                if (ignored++ == 0) firstIgnored = &key;
                continue;
            }
            if (index >= array.size()) {
                m_gapNullsLeft -= index - array.size();
                array.resize(index + 1);
            }
            into(array[index], value);
        }
        if (ignored > 0) {
            Log::warning("Ignored {} delta keys, the first \"{}\", for an array of {}", ignored,
                         *firstIgnored, array.size());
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
                Log::warning("Ignored {} delta elements beyond {} for an array", count - room, room);
                count = room;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            into(container.isArray() ? container[i] : container[std::to_string(i)], delta[i]);
        }
    }

    std::size_t m_gapNullsLeft = DatModule::kMaxGapNullsPerDelta;
};

}  // namespace

void DatModule::updateUserDataServer(JsonValue& destination, const JsonValue& delta) {
    Merge().into(destination, delta);
}

bool DatModule::isNull(const JsonValue& value) {
    return value.isNull() || (isContainer(value) && value.empty());
}

}  // namespace tarvo
