// A mutex that hands itself out in the order it was asked for, so that no thread can take it again and again
// while another waits.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace tarvo::server {

class FairMutex {
public:
    void lock();
    void unlock();
    // How many wait for it now.
    std::size_t waiting() const;

private:
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };

    mutable std::mutex m_mutex;
    bool m_held = false;
    // Each waits for its own turn, so that a release wakes only the next one.
    std::deque<Waiter*> m_waiting;
};

}  // namespace tarvo::server
