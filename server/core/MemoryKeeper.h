// Gives memory back to the system after large requests, which would otherwise leave the server holding what
// they were unpacked and parsed into, spread over the allocator's arenas of its connections' threads.
#pragma once

#include <atomic>
#include <cstddef>

namespace tarvo::server {

class MemoryKeeper {
public:
    // Has the allocator hand blocks of 128 KiB and more straight back when they are freed, and keep no more
    // than that free at the end of an arena. By itself it would keep as much as the largest block it has
    // seen freed, a mebibyte for each thread that a large request ran on.
    MemoryKeeper();

    // Counts each large request while it lives; the last one in hand to end gives back what the arenas hold
    // free, all through them, unless that was done a moment ago: a trim holds each arena in turn, and one
    // after every request of a flood would hold up everyone's.
    class LargeRequest {
    public:
        explicit LargeRequest(MemoryKeeper& keeper) : m_keeper(keeper) {}
        ~LargeRequest();
        LargeRequest(const LargeRequest&) = delete;
        LargeRequest& operator=(const LargeRequest&) = delete;

        // The game's requests are a few hundred bytes; a request is large once any form of it is this large.
        static constexpr std::size_t kBytes = std::size_t{64} << 10;

        void measure(std::size_t bytes);

    private:
        MemoryKeeper& m_keeper;
        bool m_large = false;
    };

private:
    void trim();

    std::atomic<int> m_largeInHand{0};
    std::atomic<double> m_lastTrim{-1e9};  // in the clock's steady seconds
};

}  // namespace tarvo::server
