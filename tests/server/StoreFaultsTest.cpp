#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <new>

#include "server/core/Realm.h"
#include "server/http/Listener.h"
#include "server/rules/Goods.h"
#include "tests/server/ServerTest.h"

namespace tarvo::server {
namespace {

// SQLite's own allocator, with a countdown: from the Nth allocation that SQLite asks for, it gets none, once
// or until disarmed. SQLite tests itself the same way.
class FailingAllocator {
public:
    enum class Mode { Once, FromThenOn };

    FailingAllocator() {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &s_real);
        sqlite3_mem_methods failing = s_real;
        failing.xMalloc = [](int bytes) { return fails() ? nullptr : s_real.xMalloc(bytes); };
        failing.xRealloc = [](void* block, int bytes) {
            return fails() ? nullptr : s_real.xRealloc(block, bytes);
        };
        sqlite3_config(SQLITE_CONFIG_MALLOC, &failing);
        sqlite3_initialize();
    }
    ~FailingAllocator() {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_MALLOC, &s_real);
    }
    FailingAllocator(const FailingAllocator&) = delete;
    FailingAllocator& operator=(const FailingAllocator&) = delete;

    static void arm(int nth, Mode mode) {
        s_failed = false;
        s_mode = mode;
        s_countdown = nth;
    }
    // Whether any allocation failed since it was armed.
    static bool disarm() {
        s_countdown = 0;
        return s_failed;
    }

private:
    static bool fails() {
        int left = s_countdown.load();
        while (left > 0 && !s_countdown.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 1 && s_mode == Mode::FromThenOn) s_countdown = -1;
        if (left != 1 && left != -1) return false;
        s_failed = true;
        return true;
    }

    static inline sqlite3_mem_methods s_real{};
    static inline std::atomic<int> s_countdown{0};  // 0 disarmed, -1 failing from then on
    static inline std::atomic<Mode> s_mode{Mode::Once};
    static inline std::atomic<bool> s_failed{false};
};

// Each pays ten coins first, which shows whether its transaction was kept.
JsonValue pay(Call& call) {
    spend(call.player, {kCoin, 10});
    return {};
}

// As a call does whose rules meet the same shortage after they have written.
JsonValue exhaust(Call& call) {
    spend(call.player, {kCoin, 10});
    throw std::bad_alloc();
}

Registry probes() {
    Registry registry = allServices();
    registry.calls["probe.pay"] = pay;
    registry.calls["probe.exhaust"] = exhaust;
    return registry;
}

// The allocator is in place before the server opens its store.
class StoreFaults : protected FailingAllocator, public testing::Test {
protected:
    StoreFaults() {
        {
            World world(realm);
            for (const auto hook : realm.services.onStart) hook(world);
            world.commit();
        }
        client.enter();
        client.serverMayVanish = true;  // a fault is answered without a call's data
    }

    int coins() { return World(realm).player(client.uid).number("coin"); }

    SteppedClock clock;
    TempFolder home;
    Realm realm{testOptions(home), probes()};
    Listener listener{realm};
    TestClient client{listener.port()};
};

// At every N until a request needs fewer allocations, SQLite's Nth allocation fails, alone or with all after
// it: the request is answered whole or refused whole, and the one after it is served.
TEST_F(StoreFaults, AFailedAllocationFailsOneRequestAndTheNextIsServed) {
    const auto payingCall = [this] { return client.call("probe.pay").get("result") == 1; };
    const auto failingCall = [this] {
        EXPECT_EQ(client.call("probe.exhaust"), JsonValue());
        return false;
    };
    int accounts = 0;
    const auto login = [this, &accounts] {
        const std::string account = "newcomer " + std::to_string(++accounts);
        return client.form("/login_melka.php", {{"session_id", "secret"}, {"uid", account}}).get("result") ==
               1;
    };
    const struct {
        const char* what;
        std::function<bool()> attempt;
        int pays;  // coins, when it is answered
    } requests[] = {{"a call that pays", payingCall, 10},
                    {"a call whose rules run out of memory", failingCall, 0},
                    {"the channel's login", login, 0}};

    for (const auto& request : requests) {
        for (const Mode mode : {Mode::Once, Mode::FromThenOn}) {
            int faults = 0;
            for (int nth = 1; !HasFailure(); ++nth) {
                SCOPED_TRACE(testing::Message() << request.what << ", allocation " << nth
                                                << (mode == Mode::Once ? " alone" : " and after"));
                const int before = coins();
                arm(nth, mode);
                const bool answered = request.attempt();
                if (!disarm()) break;
                ++faults;
                EXPECT_EQ(before - coins(), answered ? request.pays : 0);
            }
            EXPECT_GT(faults, 10) << request.what;
            const int before = coins();
            EXPECT_TRUE(payingCall()) << request.what;
            EXPECT_EQ(before - coins(), 10);
            EXPECT_TRUE(login()) << request.what;
        }
    }
}

}  // namespace
}  // namespace tarvo::server
