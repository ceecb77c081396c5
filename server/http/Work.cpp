#include "server/http/Work.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "server/http/Gateway.h"

namespace tarvo::server {
namespace {

// Threads that run whole requests; each holds one request from its first check to its answer.
constexpr std::size_t kWorkers = 8;

Answer run(Realm& realm, const Job& job) {
    if (job.kind == Job::Kind::Batch) return {200, "application/octet-stream", answerBatch(realm, job.body)};
    return {200, "application/json", answerForm(realm, job.path, job.baseUrl, job.body)};
}

}  // namespace

struct Work::Parts {
    explicit Parts(Realm& realm) : realm(realm) {}

    Realm& realm;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::pair<Job, Done>> waiting;
    std::vector<std::thread> threads;
    bool stopping = false;

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            arrived.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty()) return;
            auto [job, done] = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            Answer answer;
            try {
                answer = run(realm, job);
            } catch (const std::exception& failure) {
                try {
                    Log::error("server: a request failed: {}", failure.what());
                } catch (...) {
                }
                answer = {500, {}, {}};
            } catch (...) {
                answer = {500, {}, {}};
            }
            done(std::move(answer));
            lock.lock();
        }
    }
};

Work::Work(Realm& realm) : m_parts(std::make_unique<Parts>(realm)) {
    for (std::size_t i = 0; i < kWorkers; ++i) m_parts->threads.emplace_back([this] { m_parts->work(); });
}

Work::~Work() {
    stop();
}

void Work::submit(Job job, Done done) noexcept {
    try {
        const std::lock_guard lock(m_parts->mutex);
        if (!m_parts->stopping) {
            m_parts->waiting.emplace_back(std::move(job), std::move(done));
            m_parts->arrived.notify_one();
            return;
        }
    } catch (...) {
    }
    done(Answer{503, {}, {}});
}

void Work::stop() {
    {
        const std::lock_guard lock(m_parts->mutex);
        m_parts->stopping = true;
    }
    m_parts->arrived.notify_all();
    for (std::thread& thread : m_parts->threads) {
        if (thread.joinable()) thread.join();
    }
}

}  // namespace tarvo::server
