// The memory of a full tour: its peak, and whether it grows from battle to battle.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "Classes/Manager/Screens.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "bench/Hub.h"
#include "bench/Tour.h"
#include "engine/render/Renderer.h"
#include "server/LocalServer.h"
#include "server/battle/Road.h"
#include "server/core/Call.h"
#include "server/rules/Energy.h"

namespace tarvo::bench {
namespace {

constexpr int kBattles = 100;
constexpr int kSettledBattles = 11;  // by then every picture and sound of a battle has been loaded once
constexpr int kBattlesCompared = 10;
constexpr double kAllowanceMegabytes = 150;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kStaminaPerBattle = 10;
constexpr int kPatientFrames = 30 * 60;  // a minute of game time for a walk
constexpr int kQuietSteps = 5;           // the steps before the stage's last, which meets an army
// A stage that the veteran has cleared, so that every walk is the same.
constexpr char kReplayedStage[] = "LevelNode[0] #m_button";
constexpr char kMainButton[] = "UIGamePlay #m_btnExplore";
constexpr char kPeakWord[] = "peak";  // the tour's last line: "peak high-water-kB"

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// The most this process has held resident. Exec starts the count anew, so it is the tour's own, not that of
// the bench that started it: a child's ru_maxrss would keep the forked bench's peak.
long highWaterKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kilobytes) == 1) return kilobytes;
    }
    return 0;
}

// A plain driver: a test's fixture would keep a record of every request, which grows from battle to battle.
class Tour final : public Hub {
public:
    Tour() : Hub([](JsonValue&) {}) {}

    void visitEveryScreen() {
        for (const auto& [id, make] : gameScreens().menus) {
            if (id == LAYER_ID_MAIN) continue;
            open(id);
            wait(1);
            open(LAYER_ID_MAIN);
        }
    }

    void battle() {
        const int uid = DatModule::sharedDatModule().loginData["data"]["player_data"]["uid"].asInt();
        server().actAs(uid, [](server::Call& call) {
            server::addEnergy(call.player, server::kStamina, kStaminaPerBattle);
            server::stackEvents(call.player, std::vector(kQuietSteps, server::StepEvent::Nothing));
        });
        open(LAYER_ID_LEVELLIST);
        tap(kReplayedStage);
        tap("#m_StartBattleBtn");
        until(kMainButton);
        // Marches and fights, taking what is found, until the walk has ended in the hub, won or lost.
        const std::string offers[] = {kMainButton + (" " + drive::showing(getString("battle_go"))),
                                      kMainButton + (" " + drive::showing(getString("battle_start")))};
        for (int left = kPatientFrames; isShown("UIGamePlay"); --left) {
            if (left == 0) fail("the walk did not end");
            if (isShown("GameTreasure #m_OkBtn")) {
                tap("GameTreasure #m_OkBtn");
            } else if (!isShown("NUIEffectsView") && (isShown(offers[0]) || isShown(offers[1]))) {
                tap(kMainButton);
            } else if (isShown("NUIEffectsView " + drive::showing(getString("battle_victory")))) {
                tap("NUIEffectsView Menu");  // the banner may wait for a touch
            } else {
                frame();
            }
        }
        until("UILevelList");
        open(LAYER_ID_MAIN);
    }
};

struct TourMemory {
    double peakKilobytes = 0;
    std::map<int, std::pair<double, double>> afterBattles;  // resident kB and live objects
};

// Runs this program again with the tour option.
TourMemory runTour() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the tour");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl("/proc/self/exe", "tarvo-bench", kTourOption.data(), nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    TourMemory memory;
    FILE* lines = fdopen(pipeEnds[0], "r");
    double ownPeak = 0;
    char line[128];
    while (std::fgets(line, sizeof line, lines) != nullptr) {
        int battles = 0;
        double resident = 0;
        double objects = 0;
        char word[8] = {};
        if (std::sscanf(line, "%d %lf %lf", &battles, &resident, &objects) == 3) {
            memory.afterBattles[battles] = {resident, objects};
        } else if (std::sscanf(line, "%7s %lf", word, &resident) == 2 &&
                   std::string_view(word) == kPeakWord) {
            ownPeak = resident;
        }
    }
    std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the tour did not get through");
    if (ownPeak <= 0) throw std::runtime_error("the tour did not tell its peak");
    // The kernel counts resident pages roughly, so a reading along the way may pass its recorded peak.
    memory.peakKilobytes = ownPeak;
    for (const auto& [battles, after] : memory.afterBattles) {
        memory.peakKilobytes = std::max(memory.peakKilobytes, after.first);
    }
    return memory;
}

const TourMemory& tour() {
    static const TourMemory memory = runTour();
    return memory;
}

// The most of ten battles in a row from the first one named, which leaves out what a single moment holds.
double mostOfTen(int first, int index) {
    double most = 0;
    for (int battles = first; battles < first + kBattlesCompared; ++battles) {
        const auto found = tour().afterBattles.find(battles);
        if (found == tour().afterBattles.end()) throw std::runtime_error("the tour stopped short");
        most =
            std::max(most, index == 0 ? found->second.first / kKilobytesPerMegabyte : found->second.second);
    }
    return most;
}

Measure growth(const char* what, int index, const char* unit) {
    const int last = kBattles - kBattlesCompared + 1;
    return {fmt::format("{} in battles {} to {}", what, last, kBattles), mostOfTen(last, index),
            fmt::format("in battles {} to {}", kSettledBattles, kSettledBattles + kBattlesCompared - 1),
            mostOfTen(kSettledBattles, index), unit};
}

const Reading kPeak(
    "peak memory of a full tour, server included",
    [] {
        return Measure{"peak memory of a full tour, server included",
                       tour().peakKilobytes / kKilobytesPerMegabyte, "the allowance", kAllowanceMegabytes,
                       "MB"};
    },
    1);
// A page or two may come and go with the allocator; a battle's worth kept each time is ten times more.
const Reading kResident(
    "resident memory over 100 battles", [] { return growth("resident memory", 0, "MB"); }, 1.02);
const Reading kObjects(
    "live objects over 100 battles", [] { return growth("live objects", 1, ""); }, 1);

}  // namespace

int tourAlone() {
    Log::setSink([](Log::Level, std::string_view) {});
    try {
        Tour tour;
        tour.visitEveryScreen();
        for (int battles = 1; battles <= kBattles; ++battles) {
            tour.battle();
            // Pixels for the first battle only: a software-drawn battle frame takes a player's whole frame.
            Renderer::shared().useNone();
            std::printf("%d %ld %d\n", battles, residentKilobytes(), Object::liveCount());
            std::fflush(stdout);
        }
        std::printf("%s %ld\n", kPeakWord, highWaterKilobytes());
        std::fflush(stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the tour stopped: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace tarvo::bench
