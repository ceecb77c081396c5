#include "server/core/FairMutex.h"

namespace tarvo::server {

void FairMutex::lock() {
    std::unique_lock guard(m_mutex);
    if (!m_held) {
        m_held = true;
        return;
    }
    Waiter waiter;
    m_waiting.push_back(&waiter);
    waiter.turn.wait(guard, [&waiter] { return waiter.granted; });
}

void FairMutex::unlock() {
    const std::lock_guard guard(m_mutex);
    if (m_waiting.empty()) {
        m_held = false;
        return;
    }
    // Handed straight to the next, which stays held, so nobody who comes meanwhile can take it first. Told
    // while the guard is held, since the waiter is gone as soon as it sees its turn.
    Waiter* next = m_waiting.front();
    m_waiting.pop_front();
    next->granted = true;
    next->turn.notify_one();
}

std::size_t FairMutex::waiting() const {
    const std::lock_guard guard(m_mutex);
    return m_waiting.size();
}

}  // namespace tarvo::server
