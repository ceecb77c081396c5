// The process-wide objects of engine and game: each is made on first use and ended by shutDownServices().
#pragma once

#include "engine/core/Object.h"

namespace tarvo {

namespace detail {
void keepService(Ref<Object> service, Object** slot);
void dropService(Object** slot);
}  // namespace detail

// `class Scheduler final : public Service<Scheduler>` gives Scheduler::shared().
// init() may already call shared(). A destructor must not ask for a service, which would be made anew.
template <class T>
class Service : public Object {
public:
    static T& shared() {
        if (!s_instance) {
            detail::keepService(new T, &s_instance);
            s_instance->init();
        }
        return static_cast<T&>(*s_instance);
    }

    static T* existing() { return static_cast<T*>(s_instance); }

protected:
    // Ends this one service; the next shared() makes it anew.
    static void purge() { detail::dropService(&s_instance); }

private:
    static inline Object* s_instance = nullptr;
};

// Ends every service, youngest first, which leaves the process ready to launch the game again.
void shutDownServices();

}  // namespace tarvo
