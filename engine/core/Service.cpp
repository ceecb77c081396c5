#include "engine/core/Service.h"

#include <vector>

namespace tarvo {
namespace {

struct Kept {
    Ref<Object> service;
    Object** slot;
};

std::vector<Kept>& services() {
    // Never destroyed: services end in shutDownServices() or not at all.
    static auto* kept = new std::vector<Kept>;
    return *kept;
}

}  // namespace

void detail::keepService(Ref<Object> service, Object** slot) {
    *slot = service;
    services().push_back({std::move(service), slot});
}

void detail::dropService(Object** slot) {
    // Held, so that its destructor runs only once the list is in order again.
    const Ref<Object> service = std::exchange(*slot, nullptr);
    std::erase_if(services(), [slot](const Kept& kept) { return kept.slot == slot; });
}

void shutDownServices() {
    Object::releaseFrameHolds();
    while (!services().empty()) {
        Kept youngest = std::move(services().back());
        services().pop_back();
        *youngest.slot = nullptr;
        youngest.service = nullptr;
        Object::releaseFrameHolds();
    }
}

}  // namespace tarvo
