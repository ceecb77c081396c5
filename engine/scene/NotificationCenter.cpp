/*
 * Holds a list of observers and calls those whose name matches a post. Removal only clears an
 * observer's owner, and the next add() sweeps such entries out.
 */
#include "engine/scene/NotificationCenter.h"

namespace tarvo {

void NotificationCenter::add(Object* owner, std::string_view name, Object* ownObject,
                             std::function<void(Object*)> callback) {
    std::erase_if(m_observers, [](const auto& observer) { return !observer->owner; });
    for (const auto& observer : m_observers) {
        if (observer->owner == owner && observer->name == name) return;
    }
    m_observers.push_back(
        std::make_shared<Observer>(Observer{owner, std::string(name), ownObject, std::move(callback)}));
}

void NotificationCenter::removeAllObservers(const Object* owner) {
    for (const auto& observer : m_observers) {
        if (observer->owner == owner) observer->owner = nullptr;
    }
}

void NotificationCenter::post(std::string_view name, Object* object) {
    // Shared pointers keep each observer alive while callbacks add others, which may reorder or
    // shrink the main list.
    std::vector<std::shared_ptr<Observer>> listening;
    for (const auto& observer : m_observers) {
        if (observer->name == name) listening.push_back(observer);
    }
    const Ref<Object> heldObject = object;
    for (const auto& observer : listening) {
        // The owner is read just before its call, so one removed by an earlier callback is passed
        // over, and one that is called lives until its callback returns.
        if (const Ref<Object> held = observer->owner.get()) {
            observer->callback(object ? object : observer->ownObject.get());
        }
    }
}

}  // namespace tarvo
