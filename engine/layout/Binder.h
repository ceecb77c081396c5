// How a class declares the members and handlers that a layout file may name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace tarvo {

enum class ControlEvent;
class Binder;

// Implemented by a layout's root (see LayoutLayer) and by an owner that takes bindings.
class LayoutBindings {
public:
    virtual void bind(Binder&) {}

protected:
    ~LayoutBindings() = default;
};

class Binder {
public:
    using Handler = std::function<void(Object* sender, ControlEvent)>;

    // Collects the bindings of the target, which may be null or have none.
    explicit Binder(Object* target);

    // The layout must bind the member, and to a node of its type; otherwise an assertion and the read fail.
    template <class T>
    void member(std::string name, Ref<T>& slot) {
        m_members.push_back({std::move(name), assigner(slot), true});
    }

    // For a class with several layouts, not all of which have the node.
    template <class T>
    void optionalMember(std::string name, Ref<T>& slot) {
        m_members.push_back({std::move(name), assigner(slot), false});
    }

    // The handler of buttons and menu items. It takes (Object* sender, ControlEvent), (Object*) or nothing.
    template <class Target, class... Args>
    void control(std::string name, void (Target::*method)(Args...)) {
        auto call = [callback = guarded(static_cast<Target*>(m_target), method)](
                        [[maybe_unused]] Object* sender, [[maybe_unused]] ControlEvent event) {
            if constexpr (sizeof...(Args) == 2) {
                callback(sender, event);
            } else {
                callback(Args{sender}...);
            }
        };
        m_handlers.push_back({std::move(name), std::move(call)});
    }

    // The reader's side. Unknown names bind nothing.
    void assign(std::string_view name, Node& node);
    Handler handler(std::string_view name) const;
    bool expectAllBound(std::string_view file) const;

private:
    struct Member {
        std::string name;
        std::function<bool(Node&)> assign;
        bool awaited;
    };
    struct NamedHandler {
        std::string name;
        Handler call;
    };

    template <class T>
    static auto assigner(Ref<T>& slot) {
        return [&slot](Node& node) { return (slot = as<T>(&node)).get() != nullptr; };
    }

    Object* m_target;
    std::vector<Member> m_members;
    std::vector<NamedHandler> m_handlers;
};

}  // namespace tarvo
