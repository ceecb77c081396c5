/*
 * Kills the game at a seeded moment and checks that the next start recovers. A child process plays
 * in the fixture's home folder until a condition holds; then this process launches the game on the
 * same folder, enters the hub and expects client and server to agree. The home is kept from round
 * to round, so each start inherits what the earlier ones left behind.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "base/Random.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/Programs.h"

namespace tarvo {
namespace {

// The game and its server in one process, as on a phone, killed at seeded moments: the first time within
// the update, later at play.
class Killed : public Scenario {
protected:
    Killed() {
        usePlayer("veteran");
        // Leaves the update still to be done, so that the first kill can fall within it.
        updateInstalled = false;
    }

    void playUntil(int seed, const std::function<bool()>& killNow) {
        RunningProgram game({buildPath("bin/tarvo-drive"), "--home", home.path(), "--player",
                             options.playerFile, "--seed", std::to_string(seed)},
                            "enter\nmonkey 100000\n");
        while (!killNow()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.kill();
    }

    std::size_t installedFiles() const {
        const std::filesystem::path folder = home / "client/download";
        std::error_code error;
        std::size_t count = 0;
        // The folder may not exist yet. With the error code a failed step ends the walk with a
        // smaller count instead of throwing, and the next poll counts afresh.
        for (auto file = std::filesystem::recursive_directory_iterator(folder, error);
             file != std::filesystem::recursive_directory_iterator(); file.increment(error)) {
            count += file->is_regular_file() ? 1 : 0;
        }
        return count;
    }

    void expectTheHubInStep() {
        launch();
        enter();
        expectInStep();
        // The next child brings its own game and server to this home, so both are stopped here
        // first.
        stop();
        stopServer();
    }
};

TEST_F(Killed, AtAnyMomentTheNextStartReachesTheHubInStep) {
    constexpr int kRounds = 6;
    Random dice(3);
    const std::size_t copied = dice.between(1, 150);
    playUntil(0, [&] { return installedFiles() >= copied; });
    // Still missing, which shows that the kill came before the update was complete.
    EXPECT_FALSE(fileExists(home / "client/hot_update_file.json"));
    expectTheHubInStep();

    for (int round = 1; round < kRounds; ++round) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(dice.between(50, 1500));
        playUntil(round, [deadline] { return std::chrono::steady_clock::now() >= deadline; });
        expectTheHubInStep();
    }
}

}  // namespace
}  // namespace tarvo
