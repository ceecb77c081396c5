#include "server/core/MemoryKeeper.h"

#include <malloc.h>

namespace tarvo::server {
namespace {

// The allocator's own starting values, which it would otherwise raise as it goes.
constexpr int kOwnBlockBytes = 128 << 10;

}  // namespace

MemoryKeeper::MemoryKeeper() {
    mallopt(M_MMAP_THRESHOLD, kOwnBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnBlockBytes);
}

MemoryKeeper::LargeRequest::~LargeRequest() {
    if (m_large && --m_keeper.m_largeInHand == 0) malloc_trim(0);
}

void MemoryKeeper::LargeRequest::measure(std::size_t bytes) {
    if (m_large || bytes < kBytes) return;
    m_large = true;
    ++m_keeper.m_largeInHand;
}

}  // namespace tarvo::server
