#include "server/core/FairMutex.h"

namespace tarvo::server {

void FairMutex::lock() {
    std::unique_lock guard(m_mutex);
    const std::uint64_t ticket = m_nextTicket++;
    m_turnPassed.wait(guard, [&] { return m_served == ticket; });
}

void FairMutex::unlock() {
    {
        const std::lock_guard guard(m_mutex);
        ++m_served;
    }
    m_turnPassed.notify_all();
}

}  // namespace tarvo::server
