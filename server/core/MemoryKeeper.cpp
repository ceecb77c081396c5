#include "server/core/MemoryKeeper.h"

#include <malloc.h>

#include "base/Clock.h"

namespace tarvo::server {
namespace {

// The allocator's own starting values, which it would otherwise raise as it goes.
constexpr int kOwnBlockBytes = 128 << 10;
constexpr double kSecondsBetweenTrims = 1;

}  // namespace

MemoryKeeper::MemoryKeeper() {
    mallopt(M_MMAP_THRESHOLD, kOwnBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnBlockBytes);
}

void MemoryKeeper::trim() {
    const double now = Clock::steadySeconds();
    double last = m_lastTrim;
    // Of two requests ending at once, one trims.
    if (now - last < kSecondsBetweenTrims || !m_lastTrim.compare_exchange_strong(last, now)) return;
    malloc_trim(0);
}

MemoryKeeper::LargeRequest::~LargeRequest() {
    if (m_large && --m_keeper.m_largeInHand == 0) m_keeper.trim();
}

void MemoryKeeper::LargeRequest::measure(std::size_t bytes) {
    if (m_large || bytes < kBytes) return;
    m_large = true;
    ++m_keeper.m_largeInHand;
}

}  // namespace tarvo::server
