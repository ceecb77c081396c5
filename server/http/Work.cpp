#include "server/http/Work.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "server/http/Gateway.h"

namespace tarvo::server {
namespace {

// Threads that check whole requests before any turn: the envelope and the login of a batch, the fields and
// the check of a form. A check is short; a second thread keeps one large body from holding up the rest.
constexpr std::size_t kCheckers = 2;
// Requests of one account that may wait for or hold the world's turn at once, a form waiting for its hash
// included. The game sends one request at a time, with the payment poll's batch (8 calls at most) beside it.
constexpr std::size_t kPlacesPerAccount = 4;
// Password hashes worked out at once: two, or a quarter of the cores where that is more.
constexpr std::size_t kFewestHashers = 2;
constexpr std::size_t kCoresPerHasher = 4;
// Forms that may wait for a hasher; one that finds them all taken is answered busy.
constexpr std::size_t kHashesWaiting = 8;

std::size_t hashers() {
    return std::max<std::size_t>(kFewestHashers, std::thread::hardware_concurrency() / kCoresPerHasher);
}

Answer busy() noexcept {
    return {503, {}, {}};
}

Answer failed() noexcept {
    return {500, {}, {}};
}

// Writing to the log takes memory too; a failure that comes of lacking it must not become another.
void logFailure(const char* what) noexcept {
    try {
        Log::error("server: a request failed: {}", what);
    } catch (...) {
    }
}

void nameThread(const char* name) noexcept {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace

struct Work::Parts {
    // A request between its steps: an object in a queue, whichever it waits for.
    struct Entry {
        std::unique_ptr<Task> task;
        Done done;
        bool placed = false;  // holds one of its account's places
        bool begun = false;   // has had a turn of the world
    };
    using Held = std::unique_ptr<Entry>;

    struct Stage {
        std::deque<Held> waiting;
        std::condition_variable arrived;
        std::vector<std::thread> threads;
    };

    explicit Parts(Realm& realm) : realm(realm) {}

    Realm& realm;
    std::mutex mutex;
    Stage checks, turns, hashes;
    const std::size_t mostHashing = hashers();
    std::size_t hashing = 0;  // in the hashers' hands
    std::unordered_map<std::string, std::size_t> places;
    bool stopping = false;
    bool turnsEnd = false;  // set once nothing more can come to the turns

    void check() {
        nameThread("tarvo-check");
        while (Held entry = take(checks, stopping, false, nullptr))
            advance(std::move(entry), [this](Task& task) { return task.check(realm); });
    }

    // One call of a batch, or one run of a form, a turn; what has more to do goes to the back of the queue,
    // so that each request waiting has its turn before it has another.
    void turn() {
        nameThread("tarvo-turn");
        while (Held entry = take(turns, turnsEnd, true, nullptr)) {
            entry->begun = true;
            advance(std::move(entry), [this](Task& task) { return task.turn(realm); });
        }
    }

    void hash() {
        nameThread("tarvo-hash");
        while (Held entry = take(hashes, stopping, false, &hashing)) {
            advance(std::move(entry), [](Task& task) { return task.hash(); });
            const std::lock_guard lock(mutex);
            --hashing;
        }
    }

    // The stage's next request; none once the stage ends. While stopping, what waits is answered busy, but
    // for what has begun its turns where the stage finishes those.
    Held take(Stage& stage, const bool& ends, bool finishesBegun, std::size_t* inHand) {
        for (;;) {
            std::unique_lock lock(mutex);
            stage.arrived.wait(lock, [&] { return !stage.waiting.empty() || ends; });
            if (stage.waiting.empty()) return nullptr;
            Held entry = std::move(stage.waiting.front());
            stage.waiting.pop_front();
            if (!stopping || (finishesBegun && entry->begun)) {
                if (inHand) ++*inHand;
                return entry;
            }
            lock.unlock();
            finish(std::move(entry), busy());
        }
    }

    template <class Step>
    void advance(Held entry, const Step& step) noexcept {
        std::optional<Task::Next> next;
        try {
            next = step(*entry->task);
        } catch (const std::exception& failure) {
            logFailure(failure.what());
        } catch (...) {
            logFailure("not an exception");
        }
        if (!next) return finish(std::move(entry), failed());
        try {
            carry(entry, *next);
        } catch (const std::exception& failure) {
            logFailure(failure.what());
            if (entry) finish(std::move(entry), failed());
        }
    }

    // To the stage that the request's next step needs; its answer when it has one. Leaves `entry` empty once
    // it is in a queue.
    void carry(Held& entry, Task::Next next) {
        if (next == Task::Next::Answer) {
            Answer answer{200, std::string(entry->task->type()), entry->task->reply()};
            return finish(std::move(entry), std::move(answer));
        }
        std::unique_lock lock(mutex);
        if (next == Task::Next::Hash) {
            // Hashers do not outlast a stop.
            if (stopping || hashes.waiting.size() + hashing >= mostHashing + kHashesWaiting) {
                lock.unlock();
                return finish(std::move(entry), busy());
            }
            return enqueue(hashes, entry);
        }
        if (stopping && !entry->begun) {
            lock.unlock();
            return finish(std::move(entry), busy());
        }
        if (!entry->placed) {
            const auto [place, made] = places.try_emplace(entry->task->account(), 0);
            if (place->second == kPlacesPerAccount) {
                lock.unlock();
                return finish(std::move(entry), busy());
            }
            ++place->second;
            entry->placed = true;
        }
        enqueue(turns, entry);
    }

    // Under the mutex. The queue takes the entry only if it can hold it.
    static void enqueue(Stage& stage, Held& entry) {
        stage.waiting.push_back(std::move(entry));
        stage.arrived.notify_one();
    }

    // The place is let go before the answer leaves, so that the account's next request can have it.
    void finish(Held entry, Answer answer) noexcept {
        if (entry->placed) {
            const std::lock_guard lock(mutex);
            if (const auto place = places.find(entry->task->account()); --place->second == 0)
                places.erase(place);
        }
        try {
            entry->done(std::move(answer));
        } catch (...) {
            logFailure("its answer could not be handed on");
        }
    }
};

Work::Work(Realm& realm) : m_parts(std::make_unique<Parts>(realm)) {
    Parts& parts = *m_parts;
    for (std::size_t i = 0; i < kCheckers; ++i)
        parts.checks.threads.emplace_back([&parts] { parts.check(); });
    parts.turns.threads.emplace_back([&parts] { parts.turn(); });
    for (std::size_t i = 0; i < parts.mostHashing; ++i)
        parts.hashes.threads.emplace_back([&parts] { parts.hash(); });
}

Work::~Work() {
    stop();
}

void Work::submit(Job job, Done done) noexcept {
    Parts::Held entry;
    try {
        entry = std::make_unique<Parts::Entry>();
        entry->task = job.kind == Job::Kind::Batch
                          ? batchTask(std::move(job.body))
                          : formTask(std::move(job.path), std::move(job.baseUrl), std::move(job.body));
    } catch (...) {
        try {
            done(busy());
        } catch (...) {
        }
        return;
    }
    entry->done = std::move(done);
    try {
        const std::lock_guard lock(m_parts->mutex);
        if (!m_parts->stopping) return Parts::enqueue(m_parts->checks, entry);
    } catch (...) {
    }
    m_parts->finish(std::move(entry), busy());
}

void Work::stop() {
    Parts& parts = *m_parts;
    const auto end = [&parts](Parts::Stage& stage, bool& ends) {
        {
            const std::lock_guard lock(parts.mutex);
            ends = true;
        }
        stage.arrived.notify_all();
        for (std::thread& thread : stage.threads) {
            if (thread.joinable()) thread.join();
        }
    };
    // The checks and the hashes in hand may still hand their requests to the turns, which end last.
    {
        const std::lock_guard lock(parts.mutex);
        parts.stopping = true;
    }
    end(parts.checks, parts.stopping);
    end(parts.hashes, parts.stopping);
    end(parts.turns, parts.turnsEnd);
}

}  // namespace tarvo::server
