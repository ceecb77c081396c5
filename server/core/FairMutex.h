// A mutex that hands itself out in the order it was asked for, so that no thread can take it again and again
// while another waits.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tarvo::server {

class FairMutex {
public:
    void lock();
    void unlock();

private:
    std::mutex m_mutex;
    std::condition_variable m_turnPassed;
    std::uint64_t m_nextTicket = 0;
    std::uint64_t m_served = 0;
};

}  // namespace tarvo::server
