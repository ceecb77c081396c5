#include "engine/layout/Binder.h"

#include "base/Log.h"

namespace tarvo {

Binder::Binder(Object* target) : m_target(target) {
    if (auto* bindings = dynamic_cast<LayoutBindings*>(target)) bindings->bind(*this);
}

void Binder::assign(std::string_view name, Node& node) {
    for (Member& member : m_members) {
        if (member.name != name) continue;
        if (member.assign(node)) {
            member.awaited = false;
        } else if (!member.awaited) {
            Log::expect(false, fmt::format("{} cannot be a {}", name, node.className()));
        }
    }
}

Binder::Handler Binder::handler(std::string_view name) const {
    for (const NamedHandler& handler : m_handlers) {
        if (handler.name == name) return handler.call;
    }
    return {};
}

bool Binder::expectAllBound(std::string_view file) const {
    std::string unbound;
    for (const Member& member : m_members) {
        if (member.awaited) unbound += " " + member.name;
    }
    return unbound.empty() ||
           Log::expect(false, fmt::format("{} has no node of the right class for{}", file, unbound));
}

}  // namespace tarvo
