#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tarvo {
namespace {

int g_liveCount = 0;

std::vector<Ref<Object>>& frameHolds() {
    // Never destroyed: what is still held when the process ends must not run its destructor then.
    static auto* holds = new std::vector<Ref<Object>>;
    return *holds;
}

std::string demangled(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = full ? full.get() : type.name();
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

const std::string& unqualifiedName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) name = demangled(type);
    return name;
}

Object::Object() {
    ++g_liveCount;
}

Object::~Object() {
    if (m_alive) *m_alive = false;
    --g_liveCount;
}

void Object::holdForFrame() {
    frameHolds().emplace_back(this);
}

void Object::releaseFrameHolds() {
    // One at a time, because a destructor may hold further objects.
    for (auto& holds = frameHolds(); !holds.empty();) {
        const Ref<Object> last = std::move(holds.back());
        holds.pop_back();
    }
}

int Object::liveCount() {
    return g_liveCount;
}

void Object::release() {
    if (--m_references > 0) return;
    if (m_alive) *m_alive = false;
    m_references = 1;  // a Ref taken by a destructor must not destroy the object again
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

}  // namespace tarvo
