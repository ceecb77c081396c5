// Watches an object through one of its callback interfaces, and reads null once the object is gone.
#pragma once

#include "engine/core/Object.h"

namespace tarvo {

template <class Interface>
class WeakDelegate {
public:
    WeakDelegate() = default;
    WeakDelegate(std::nullptr_t) {}
    template <std::derived_from<Interface> Owner>
    WeakDelegate(Owner* owner) : m_owner(owner), m_interface(owner) {}

    Interface* get() const { return m_owner ? m_interface : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Weak<Object> m_owner;
    Interface* m_interface = nullptr;
};

}  // namespace tarvo
