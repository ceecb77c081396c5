// Named notifications between objects that do not know each other.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace tarvo {

class NotificationCenter final : public Service<NotificationCenter> {
public:
    // The method takes the notification's object, or nothing; `ownObject` stands in when the poster gives
    // none. An owner observes a name once: a second call changes nothing. Observers end with their owner.
    template <class Owner, class Base, class... Payload>
    void observe(Owner* owner, void (Base::*method)(Payload...), std::string_view name,
                 Object* ownObject = nullptr) {
        add(owner, name, ownObject,
            [owner, method]([[maybe_unused]] Object* object) { (owner->*method)(Payload{object}...); });
    }

    void removeAllObservers(const Object* owner);

    // Calls the observers in the order of their arrival, but not those that arrive meanwhile.
    void post(std::string_view name, Object* object = nullptr);

private:
    struct Observer {
        Weak<Object> owner;
        std::string name;
        Weak<Object> ownObject;
        std::function<void(Object*)> callback;
    };

    void add(Object* owner, std::string_view name, Object* ownObject, std::function<void(Object*)> callback);

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace tarvo
