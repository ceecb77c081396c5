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
        enum class Check { Waiting, InHand, Done };

        std::unique_ptr<Task> task;
        Done done;
        Check check = Check::Waiting;
        std::optional<Task::Next> next;  // what its last step asked for; none when the step failed
        bool placed = false;             // holds one of its account's places
        bool begun = false;              // has had a turn of the world
    };
    using Held = std::unique_ptr<Entry>;
    enum class Outcome { Queued, Answered, Busy, Failed };

    struct Stage {
        std::deque<Held> waiting;
        std::condition_variable arrived;
        std::vector<std::thread> threads;
    };

    explicit Parts(Realm& realm) : realm(realm) {}

    Realm& realm;
    std::mutex mutex;
    // The checks keep their requests in the order they came until each is checked, so that the turns are
    // taken in that order however the checks end.
    Stage checks, turns, hashes;
    const std::size_t mostHashing = hashers();
    std::size_t hashing = 0;  // in the hashers' hands
    std::unordered_map<std::string, std::size_t> places;
    bool stopping = false;
    bool turnsEnd = false;  // set once nothing more can come to the turns

    void checkAll() {
        nameThread("tarvo-check");
        std::unique_lock lock(mutex);
        for (;;) {
            Entry* entry = nullptr;
            checks.arrived.wait(lock, [&] { return stopping || (entry = firstUnchecked()) != nullptr; });
            if (stopping) return;
            entry->check = Entry::Check::InHand;
            lock.unlock();
            entry->next = attempt([this, entry] { return entry->task->check(realm); });
            lock.lock();
            entry->check = Entry::Check::Done;
            while (!checks.waiting.empty() && checks.waiting.front()->check == Entry::Check::Done) {
                Held checked = std::move(checks.waiting.front());
                checks.waiting.pop_front();
                const Outcome outcome = place(checked);
                if (outcome == Outcome::Queued) continue;
                lock.unlock();
                settle(std::move(checked), outcome);
                lock.lock();
            }
        }
    }

    Entry* firstUnchecked() const {
        for (const Held& entry : checks.waiting) {
            if (entry->check == Entry::Check::Waiting) return entry.get();
        }
        return nullptr;
    }

    // One call of a batch, or one run of a form, a turn; what has more to do goes to the back of the queue,
    // so that each request waiting has its turn before it has another.
    void turnAll() {
        nameThread("tarvo-turn");
        while (Held entry = take(turns, turnsEnd, true, nullptr)) {
            entry->begun = true;
            entry->next = attempt([this, &entry] { return entry->task->turn(realm); });
            goOn(std::move(entry));
        }
    }

    void hashAll() {
        nameThread("tarvo-hash");
        while (Held entry = take(hashes, stopping, false, &hashing)) {
            entry->next = attempt([&entry] { return entry->task->hash(); });
            goOn(std::move(entry), &hashing);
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
    static std::optional<Task::Next> attempt(const Step& step) noexcept {
        try {
            return step();
        } catch (const std::exception& failure) {
            logFailure(failure.what());
        } catch (...) {
            logFailure("not an exception");
        }
        return std::nullopt;
    }

    // To the queue that the request's next step needs, or to its answer.
    void goOn(Held entry, std::size_t* leftHand = nullptr) noexcept {
        Outcome outcome = Outcome::Failed;
        try {
            const std::lock_guard lock(mutex);
            if (leftHand) --*leftHand;
            outcome = place(entry);
        } catch (...) {
        }
        if (outcome != Outcome::Queued) settle(std::move(entry), outcome);
    }

    // Under the mutex: queues the request for its next step, which leaves `entry` empty, or says how it is to
    // be answered.
    Outcome place(Held& entry) noexcept {
        if (!entry->next) return Outcome::Failed;
        try {
            switch (*entry->next) {
                case Task::Next::Answer: return Outcome::Answered;
                case Task::Next::Hash:
                    // Hashers do not outlast a stop.
                    if (stopping || hashes.waiting.size() + hashing >= mostHashing + kHashesWaiting)
                        return Outcome::Busy;
                    enqueue(hashes, entry);
                    return Outcome::Queued;
                case Task::Next::Turn:
                    if (stopping && !entry->begun) return Outcome::Busy;
                    if (!entry->placed) {
                        const auto [place, made] = places.try_emplace(entry->task->account(), 0);
                        if (place->second == kPlacesPerAccount) return Outcome::Busy;
                        ++place->second;
                        entry->placed = true;
                    }
                    enqueue(turns, entry);
                    return Outcome::Queued;
            }
        } catch (const std::exception& failure) {
            logFailure(failure.what());
        }
        return Outcome::Failed;
    }

    // The queue takes the entry only if it can hold it.
    static void enqueue(Stage& stage, Held& entry) {
        stage.waiting.push_back(std::move(entry));
        stage.arrived.notify_one();
    }

    void settle(Held entry, Outcome outcome) noexcept {
        switch (outcome) {
            case Outcome::Queued: return;
            case Outcome::Answered: {
                // Read before the entry is handed on.
                Answer answer = answerOf(*entry->task);
                return finish(std::move(entry), std::move(answer));
            }
            case Outcome::Busy: return finish(std::move(entry), busy());
            case Outcome::Failed: return finish(std::move(entry), failed());
        }
    }

    static Answer answerOf(const Task& task) noexcept {
        try {
            return {200, std::string(task.type()), task.reply()};
        } catch (const std::exception& failure) {
            logFailure(failure.what());
            return failed();
        }
    }

    // The place is let go before the answer leaves, so that the account's next request can have it.
    void finish(Held entry, Answer answer) noexcept {
        if (entry->placed) {
            const std::lock_guard lock(mutex);
            const auto place = places.find(entry->task->account());
            if (--place->second == 0) places.erase(place);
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
        parts.checks.threads.emplace_back([&parts] { parts.checkAll(); });
    parts.turns.threads.emplace_back([&parts] { parts.turnAll(); });
    for (std::size_t i = 0; i < parts.mostHashing; ++i)
        parts.hashes.threads.emplace_back([&parts] { parts.hashAll(); });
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
    end(parts.checks, parts.stopping);
    std::deque<Parts::Held> unchecked;
    {
        const std::lock_guard lock(parts.mutex);
        unchecked.swap(parts.checks.waiting);
    }
    for (Parts::Held& entry : unchecked) parts.finish(std::move(entry), busy());
    end(parts.hashes, parts.stopping);
    end(parts.turns, parts.turnsEnd);
}

}  // namespace tarvo::server
