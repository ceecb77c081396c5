#include "server/core/MemoryKeeper.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "base/Log.h"

namespace tarvo::server {
namespace {

// The allocator's own starting values, which it would otherwise raise as it goes.
constexpr int kOwnBlockBytes = 128 << 10;
// How often the keeper looks, on the machine's steady clock and not the game's, since it is the machine's
// memory that it gives back. Each look costs a walk over the allocator's free lists, which a trim costs too.
constexpr std::chrono::seconds kLookEvery{2};
// What the process may hold idle beyond what it held after the last trim before it trims again. The game's
// requests are a few hundred bytes, and its connections' threads and buffers come and go by less than this;
// so does what the game itself, when the server runs inside it, holds idle as it plays, which is its own to
// keep.
constexpr std::size_t kWorthTrimming = std::size_t{8} << 20;
// Trimming takes a few frames of its own; this is room for the sanitizers' as well.
constexpr std::size_t kThreadStack = 256 << 10;

std::size_t residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0, resident = 0;
    const bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
    std::fclose(statm);
    return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// What is resident beyond the allocator's blocks in use.
std::size_t heldIdle() {
    const std::size_t resident = residentBytes();
    const struct mallinfo2 blocks = mallinfo2();
    const std::size_t inUse = blocks.uordblks + blocks.hblkhd;
    return resident > inUse ? resident - inUse : 0;
}

}  // namespace

MemoryKeeper::MemoryKeeper() {
    mallopt(M_MMAP_THRESHOLD, kOwnBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kOwnBlockBytes);

    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    pthread_attr_setstacksize(&attributes, kThreadStack);
    const int failed = pthread_create(&m_thread, &attributes, run, this);
    pthread_attr_destroy(&attributes);
    m_started = failed == 0;
    // The server serves without it, and holds what a flood left until it stops.
    if (!m_started) Log::warning("server: no thread to give memory back: {}", std::strerror(failed));
}

MemoryKeeper::~MemoryKeeper() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_all();
    if (m_started) pthread_join(m_thread, nullptr);
}

void* MemoryKeeper::run(void* keeper) {
    static_cast<MemoryKeeper*>(keeper)->keep();
    return nullptr;
}

void MemoryKeeper::keep() {
    std::size_t afterTrim = heldIdle();
    std::unique_lock lock(m_mutex);
    while (!m_stop.wait_for(lock, kLookEvery, [this] { return m_stopping; })) {
        lock.unlock();
        if (heldIdle() >= afterTrim + kWorthTrimming) {
            malloc_trim(0);
            afterTrim = heldIdle();
        }
        lock.lock();
    }
}

}  // namespace tarvo::server
