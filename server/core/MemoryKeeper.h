// Gives memory back to the system after a flood of requests, which would otherwise leave the server holding
// what they were read, unpacked and parsed into, spread over the allocator's arenas of its connections'
// threads.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tarvo::server {

class MemoryKeeper {
public:
    // Has the allocator hand blocks of 128 KiB and more straight back when they are freed, and keep no more
    // than that free at the end of an arena. By itself it would keep as much as the largest block it has
    // seen freed, a mebibyte for each thread that a large request ran on. Starts the thread that gives back
    // the rest: it looks at what the process holds that nothing uses, whose growth tells that something has
    // been freed and is still held, whatever made it (large requests, many small ones, or those refused
    // before they were routed), and not at the size of any request.
    MemoryKeeper();
    ~MemoryKeeper();
    MemoryKeeper(const MemoryKeeper&) = delete;
    MemoryKeeper& operator=(const MemoryKeeper&) = delete;

private:
    static void* run(void* keeper);
    void keep();

    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    pthread_t m_thread{};
    bool m_started = false;
};

}  // namespace tarvo::server
