// How a reply's delta patches the player data.
#include <algorithm>

#include "Classes/Utilites/DatModule.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tarvo {
namespace {

// The gap before a key is filled with nulls, so one key must not ask for any amount of memory.
constexpr std::size_t kMaxArrayGap = 10'000;

void mergeMembersIntoObject(JsonValue& object, const JsonObject& delta) {
    for (const auto& [key, value] : delta) {
        if (DatModule::isNull(value)) {
            object.erase(key);
        } else {
            DatModule::updateUserDataServer(object[key], value);
        }
    }
}

void mergeMembersIntoArray(JsonArray& array, const JsonObject& delta) {
    for (const auto& [key, value] : delta) {
        const auto index = static_cast<std::size_t>(leadingInt(key));
        if (key.starts_with('-') || index > array.size() + kMaxArrayGap) {
            Log::warning("Ignored the delta key \"{}\" for an array of {}", key, array.size());
            continue;
        }
        array.resize(std::max(array.size(), index + 1));
        DatModule::updateUserDataServer(array[index], value);
    }
}

void mergeElements(JsonValue& container, const JsonArray& delta) {
    for (std::size_t i = 0; i < delta.size(); ++i) {
        DatModule::updateUserDataServer(container.isArray() ? container[i] : container[std::to_string(i)],
                                        delta[i]);
    }
}

bool isContainer(const JsonValue& value) {
    return value.isObject() || value.isArray();
}

}  // namespace

void DatModule::updateUserDataServer(JsonValue& destination, const JsonValue& delta) {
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

bool DatModule::isNull(const JsonValue& value) {
    return value.isNull() || (isContainer(value) && value.empty());
}

}  // namespace tarvo
