#include "server/core/FairMutex.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tarvo::server {
namespace {

TEST(FairMutex, HandsItselfOutInTheOrderItWasAskedForAndToNobodyWhoComesMeanwhile) {
    constexpr int kWaiters = 8;
    constexpr int kHolder = -1;
    FairMutex mutex;
    std::vector<int> entered;  // in turn, under the mutex
    mutex.lock();
    std::vector<std::thread> waiters;
    for (int waiter = 0; waiter < kWaiters; ++waiter) {
        waiters.emplace_back([&mutex, &entered, waiter] {
            mutex.lock();
            entered.push_back(waiter);
            mutex.unlock();
        });
        // The next one asks only once this one waits.
        while (mutex.waiting() < static_cast<std::size_t>(waiter + 1)) std::this_thread::yield();
    }
    // Asking again at once, the holder comes after every one that was waiting.
    mutex.unlock();
    mutex.lock();
    entered.push_back(kHolder);
    mutex.unlock();
    for (std::thread& waiter : waiters) waiter.join();

    std::vector<int> inOrder;
    for (int waiter = 0; waiter < kWaiters; ++waiter) inOrder.push_back(waiter);
    inOrder.push_back(kHolder);
    EXPECT_EQ(entered, inOrder);
}

}  // namespace
}  // namespace tarvo::server
