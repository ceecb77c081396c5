// Counted objects, the two pointers to them (Ref holds, Weak watches) and the one way to make them.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace tarvo {

// A class's name without namespaces or template arguments.
const std::string& unqualifiedName(const std::type_info& type);

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The second phase of construction, when virtual calls and Weak pointers to this object work.
    virtual bool init() { return true; }

    const std::string& className() const { return unqualifiedName(typeid(*this)); }
    // How many Refs hold the object, the frame's own among them. Caches drop what only they hold.
    int referenceCount() const { return m_references; }

    // Keeps the object alive until the frame ends.
    void holdForFrame();
    // The frame's end: lets go of everything held for it.
    static void releaseFrameHolds();
    static int liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() { ++m_references; }
    void release();
    const std::shared_ptr<bool>& aliveFlag();

    int m_references = 0;
    std::shared_ptr<bool> m_alive;
};

// Holds an object. Converts to a plain pointer, which is what functions take and return.
// The class may be incomplete where a Ref member is only declared, destroyed or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_typed(object), m_object(object) { retain(); }
    Ref(const Ref& other) : m_typed(other.m_typed), m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_typed; }
    T* operator->() const { return m_typed; }
    T& operator*() const { return *m_typed; }
    operator T*() const { return m_typed; }

private:
    void retain() {
        if (m_object) m_object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_typed, other.m_typed);
        std::swap(m_object, other.m_object);
    }

    T* m_typed = nullptr;
    Object* m_object = nullptr;
};

// Watches an object, and reads null from the moment its destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_typed(object) {
        if (object) m_alive = static_cast<Object*>(object)->aliveFlag();
    }
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return m_alive && *m_alive ? m_typed : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_typed = nullptr;
    std::shared_ptr<bool> m_alive;
};

// Constructs and initialises an object; null when init() fails. Only the Ref keeps it alive.
template <std::derived_from<Object> T, class... Args>
Ref<T> createRef(Args&&... args) {
    Ref<T> object = new T(std::forward<Args>(args)...);
    if (!static_cast<Object&>(*object).init()) return nullptr;
    return object;
}

// The same, but the object lives to the end of the frame, and beyond if a parent or a Ref takes it.
template <std::derived_from<Object> T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = createRef<T>(std::forward<Args>(args)...);
    if (object) object->holdForFrame();
    return object;
}

// The object as a T, or null. Takes plain pointers, Refs and Weaks.
template <class T>
T* as(Object* object) {
    return dynamic_cast<T*>(object);
}

// A callable that does nothing once its owner is gone, and keeps the owner alive while it runs.
// `function` is a member function of the owner, or a lambda that may capture the owner's `this`.
template <std::derived_from<Object> Owner, class Function>
auto guarded(Owner* owner, Function function) {
    return [watched = Weak<Owner>(owner), function = std::move(function)](auto&&... args) {
        const Ref<Owner> held = watched.get();
        if (!held) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            std::invoke(function, *held, std::forward<decltype(args)>(args)...);
        } else {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace tarvo
