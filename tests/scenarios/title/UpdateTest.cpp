/*
 * Drives the game from launch through the choice of a server and its update, against a server
 * whose replies are altered on the way. A test hands a map of paths and bytes to startWith() or
 * updateTo(); publish() turns it into manifest entries with matching md5 sums and into a reply for
 * each path. What follows is judged by the scene or alert that comes up, the files on disk and the
 * number of requests. The installed files and their saved manifest carry over from one start to
 * the next within a test, so the order of the starts matters.
 */
#include <sys/resource.h>

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/core.h>

#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/SndModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/resources/FileFinder.h"
#include "tests/support/Scenario.h"

namespace tarvo {
namespace {

using Files = std::map<std::string, std::string>;

// From now on no write puts a byte into a file, as on a disk that has filled; for as long as it lives.
class FullDisk {
public:
    // The signal has to be ignored before the limit drops: by default SIGXFSZ ends the process,
    // whereas ignored it lets the write fail with EFBIG, an error that the game can report.
    FullDisk() : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit full = m_before;
        // Only the soft limit goes to zero. The hard one stays, since an unprivileged process
        // could not raise that again in the destructor. The limit holds for the whole process,
        // whichever thread writes.
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // Undone in reverse order, so that at no moment is the limit zero while the signal can
        // still kill the process.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int);
};

// A manifest that never ends, sent from a server of its own on 127.0.0.1, since the game's server sends only
// the package's.
class EndlessManifest {
public:
    EndlessManifest() {
        m_server.Get("/manifest.json", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "application/json", [this](std::size_t, httplib::DataSink& sink) {
                    constexpr std::size_t kChunk = 64 << 10;
                    // The opening text is 9 characters long, so with 65536 - 9 spaces each chunk
                    // is exactly 64 KiB. The list it opens is never closed, so no amount of
                    // reading yields a manifest that parses.
                    const std::string chunk = "{\"data\":[" + std::string(kChunk - 9, ' ');
                    while (streamed < kMostSent) {
                        // A failed write means that the reader has hung up; streamed then keeps
                        // the amount sent up to that point.
                        if (!sink.write(chunk.data(), chunk.size())) return false;
                        streamed += chunk.size();
                    }
                    // Returning false without sink.done() breaks the transfer off, so even a
                    // reader that takes all 48 MiB sees no proper end.
                    return false;
                });
        });
        // The system picks a free port, and the url can be built only once it is known. Binding
        // comes before the thread starts, so the port is already held when listening begins.
        m_url = fmt::format("http://127.0.0.1:{}/manifest.json", m_server.bind_to_any_port("127.0.0.1"));
        // listen_after_bind() blocks until the server is stopped, hence a thread of its own. The
        // constructor then waits until the server runs, so that the url can be used at once and
        // stop() meets a running server.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    EndlessManifest(const EndlessManifest&) = delete;
    EndlessManifest& operator=(const EndlessManifest&) = delete;
    ~EndlessManifest() {
        // stop() makes the listening call return; without it join() would wait for ever. Both come
        // before the members go, because the handlers use them through this.
        m_server.stop();
        m_thread.join();
    }

    const std::string& url() const { return m_url; }

    // A ceiling that keeps the test finite if the game does read on: 768 chunks of 64 KiB.
    static constexpr std::size_t kMostSent = std::size_t{48} << 20;
    // Atomic because the server's thread adds to it while the test's thread reads it.
    std::atomic<std::size_t> streamed = 0;

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::string m_url;
};

// The server's own manifest, its list of files gone through again up to that many entries (none: as it is),
// with spaces inside up to that many bytes (none: as it comes).
HttpFault manifestOf(std::size_t entries, std::size_t bytes = 0) {
    return HttpFault::rewrite([entries, bytes](const std::string& body) {
        JsonValue manifest = JsonValue::parse(body).value();
        if (entries > 0) {
            const JsonArray own = manifest["data"].asArray();
            JsonArray listed;
            // Goes round the server's own entries: with 3 of them and 7 wanted, the indices are 0,
            // 1, 2, 0, 1, 2, 0. The list must not be empty, or the remainder divides by zero.
            for (std::size_t i = 0; i < entries; ++i) listed.push_back(own[i % own.size()]);
            manifest["data"] = std::move(listed);
        }
        std::string text = manifest.toCompact();
        // The spaces go in just before the closing brace, where JSON allows them, so the text
        // still parses and is exactly `bytes` long: 900 bytes with 1000 wanted get 100 spaces.
        // `bytes` must not be less than the text's own size, as the unsigned difference would wrap
        // round.
        if (bytes > 0) text.insert(text.size() - 1, bytes - text.size(), ' ');
        return text;
    });
}

class Update : public Scenario {
protected:
    Update() {
        usePlayer("veteran");
        updateInstalled = false;
    }

    // Starts the game against a server that also publishes these files, and sets the update going.
    void startWith(const Files& published, const std::string& failing = {}, HttpFault fault = {},
                   int times = kEveryTime) {
        // The replies are set up before the launch, so that the first request of the run already
        // meets them.
        publish(published, failing, std::move(fault), times);
        launch();
        pickServer();
    }

    // From now on the server publishes these files, and the request named by `failing` meets the fault.
    void publish(const Files& published, const std::string& failing = {}, HttpFault fault = {},
                 int times = kEveryTime) {
        // Faults of the previous start are lifted and its requests forgotten, so downloads()
        // counts from this call on. A fault that a test adds by itself must therefore come after
        // publish().
        traffic.mend();
        traffic.forget();
        // Set before the regular replies below, which may name the same request: the fault is met
        // first, and once its `times` are used up the regular reply takes over.
        if (!failing.empty()) traffic.spoil(failing, std::move(fault), times);
        traffic.spoil("manifest.json", editReply([published](JsonValue& manifest) {
                          for (const auto& [path, bytes] : published) {
                              // The md5 is that of the published bytes, so a fault that replies
                              // with other bytes for this path no longer matches the manifest.
                              manifest["data"].append(JsonObject{{"path", path}, {"md5", md5Text(bytes)}});
                          }
                      }));
        for (const auto& [path, bytes] : published)
            traffic.spoil(path, HttpFault::replyWith(bytes), kEveryTime);
    }

    void pickServer() {
        tap(until("SelectServerItem #m_SelectBtn"));
        tap("#m_ConfirmBtn");
    }

    void updateTo(const Files& published) {
        startWith(published);
        until("MainScene");
    }

    std::string awaitAlert() {
        until("NUIAlert");
        return alertText();
    }

    static std::optional<std::string> installed(const std::string& path) {
        // Empty when there is no such file, which differs from a file of no bytes.
        return readFile(getUpgradablePathFromRelativePath(path));
    }

    // One of the requests under /update/ is the manifest itself. Repeated tries count as well, and
    // with no request at all the result would wrap round.
    std::size_t downloads() const { return traffic.requests("/update/").size() - 1; }
};

// The three news files are not in the package and have to be downloaded, the empty one included;
// the package's own entries cost no request. In the second start only the changed md5 leads to a
// request, and the file that left the list is deleted.
TEST_F(Update, AFirstStartCopiesFromThePackageAndASecondFetchesOnlyWhatChanged) {
    updateTo({{"news/kept", "same"}, {"news/changed", "old"}, {"news/dropped", ""}});
    EXPECT_EQ(downloads(), 3u);
    EXPECT_NE(SndModule::sharedSndModule().playEffect("sfx_click"), 0);
    expectInStep();

    const Files next{{"news/kept", "same"}, {"news/changed", "new"}};
    updateTo(next);
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(installed("news/changed"), "new");
    EXPECT_FALSE(installed("news/dropped"));

    // A file missing from the disk is fetched again although the manifest has not changed; the
    // start after that finds everything in place and asks for nothing.
    std::filesystem::remove(getUpgradablePathFromRelativePath("json/wjbase.json"));
    updateTo(next);
    EXPECT_EQ(downloads(), 1u);
    updateTo(next);
    EXPECT_EQ(downloads(), 0u);
}

TEST_F(Update, ACorruptDownloadNeverReplacesTheInstalledFile) {
    updateTo({{"news/a", "old"}});
    startWith({{"news/a", "new"}}, "news/a", HttpFault::replyWith("damaged"));
    EXPECT_EQ(awaitAlert(), text("error_hotfix1"));
    // The damaged file is asked for four times before the update gives up.
    EXPECT_EQ(downloads(), 4u);
    EXPECT_EQ(installed("news/a"), "old");

    // Two failures are fewer than the tries allowed, so the third request gets the regular reply
    // and no alert stops the update.
    startWith({{"news/a", "new"}}, "news/a", HttpFault::unreachable(), 2);
    until("MainScene");
    EXPECT_EQ(installed("news/a"), "new");
}

TEST_F(Update, AnUpdateCutOffAtAnyFileFinishesOnTheNextStart) {
    Files published{{"news/1", ""}, {"news/2", ""}, {"news/3", ""}};
    for (const std::size_t cut : {1, 2, 3}) {
        // Each round changes all three files, so that none is up to date from the round before.
        for (auto& [path, bytes] : published) bytes += "more";
        startWith(published, "news/" + std::to_string(cut), HttpFault::unreachable());
        EXPECT_EQ(awaitAlert(), text("warning_connection"));
        EXPECT_FALSE(isShown("UpgradeLayer"));

        updateTo(published);
        // Files fetched before the cut are not fetched again. Cut at the second of three, the next
        // start needs 3 + 1 - 2 = 2 downloads: the one that failed and the one after it.
        EXPECT_EQ(downloads(), published.size() + 1 - cut);
        for (const auto& [path, bytes] : published) EXPECT_EQ(installed(path), bytes);
    }
}

TEST_F(Update, AFileThatWasReplacedByAnUnfinishedUpdateIsNotTrustedAfterARollback) {
    updateTo({{"news/a", "old"}});
    // Here news/a is already replaced when news/b fails. The older manifest then returns with the
    // md5 known from the first update, so comparing the two lists alone would leave the new bytes
    // in place.
    startWith({{"news/a", "new"}, {"news/b", "b"}}, "news/b", HttpFault::unreachable());
    awaitAlert();
    updateTo({{"news/a", "old"}});
    EXPECT_EQ(installed("news/a"), "old");
}

TEST_F(Update, ABadManifestTouchesNothing) {
    updateTo({{"news/a", "kept"}});
    // Text that is no JSON and a document without the list count as a bad connection; a list with
    // an entry that leads out of the folder, or is no object, counts as a bad update.
    const std::pair<const char*, const char*> cases[] = {
        {"<html>", "warning_connection"},
        {R"({"version": 2})", "warning_connection"},
        {R"({"data": [{"path": "../escaped", "md5": ""}]})", "error_hotfix1"},
        {R"({"data": [7]})", "error_hotfix1"},
    };
    for (const auto& [manifest, alert] : cases) {
        startWith({}, "manifest.json", HttpFault::replyWith(manifest));
        EXPECT_EQ(awaitAlert(), text(alert)) << manifest;
        EXPECT_EQ(installed("news/a"), "kept");
    }

    const std::string outside = FileFinder::shared().writablePath() + "precious";
    writeFileAtomically(outside, "mine");
    // The saved manifest is forged to claim a file above the update's folder. The published list
    // lacks that entry, and entries that leave the list have their files deleted, so this path
    // must not be followed.
    writeFileAtomically(FileFinder::shared().writablePath() + "hot_update_file.json",
                        R"({"data": [{"path": "../precious"}]})");
    updateTo({});
    EXPECT_TRUE(fileExists(outside));
}

TEST_F(Update, NullEntriesOfTheManifestArePassedOver) {
    const std::string bytes = "fresh";
    const HttpFault withNulls = editReply([bytes](JsonValue& manifest) {
        manifest["data"].append(nullptr);
        manifest["data"].append(JsonObject{{"path", "news/a"}, {"md5", md5Text(bytes)}});
        manifest["data"].append(nullptr);
    });
    // The fault on manifest.json takes the place of the entry that publish() would add, so the
    // list holds news/a once, between two nulls.
    startWith({{"news/a", bytes}}, "manifest.json", withNulls);
    until("MainScene");
    EXPECT_EQ(installed("news/a"), bytes);
    EXPECT_EQ(downloads(), 1u);

    // Installed, the same list is read again as the one to compare with.
    startWith({{"news/a", bytes}}, "manifest.json", withNulls);
    until("MainScene");
    EXPECT_EQ(downloads(), 0u);
    EXPECT_EQ(installed("news/a"), bytes);
}

TEST_F(Update, AManifestPastItsBoundIsRefusedAsOneThatDoesNotParse) {
    // Written out, so that a wider bound fails here.
    constexpr std::size_t kMaxFiles = 4096;
    constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    // Each bound is tried at its exact value, which is taken, and at one more, which is refused. A
    // zero leaves that side of the manifest as the server sends it.
    const struct {
        std::size_t entries;
        std::size_t bytes;
        bool taken;
    } cases[] = {
        {kMaxFiles, 0, true},
        {kMaxFiles + 1, 0, false},
        {0, kMaxBytes, true},
        {0, kMaxBytes + 1, false},
    };
    const auto installedManifest = [] {
        return readFile(FileFinder::shared().writablePath() + "hot_update_file.json");
    };
    for (const auto& [entries, bytes, taken] : cases) {
        SCOPED_TRACE(fmt::format("{} entries, {} bytes", entries, bytes));
        const auto before = installedManifest();
        startWith({}, "manifest.json", manifestOf(entries, bytes));
        if (taken) {
            until("MainScene");
            const std::string now = installedManifest().value_or("");
            if (bytes > 0) {
                // The padded manifest is saved with its spaces, so its size on disk shows that it
                // was stored as received.
                EXPECT_EQ(now.size(), bytes);
            } else {
                EXPECT_EQ(JsonValue::parse(now).value()["data"].size(), entries);
            }
            continue;
        }
        EXPECT_EQ(awaitAlert(), text("warning_connection"));
        gone("UpgradeLayer");
        EXPECT_TRUE(isShown("SelectServerLayer"));
        // A refused manifest leaves the saved one as it was, or still absent if there was none.
        EXPECT_EQ(installedManifest(), before);
    }
}

// Read whole before it is measured, the manifest would cost the game every byte that its sender cares to
// send.
TEST_F(Update, AManifestIsNoLongerReadOnceItsBytesPassTheBound) {
    EndlessManifest sender;
    // startWith() is not used here, because its publish() would lift the fault on the login that
    // points the game to the endless manifest.
    publish({});
    traffic.spoil("/game/", editReply([&sender](JsonValue& login) {
                      login["data"]["resouces"]["file"] = sender.url();
                  }));
    launch();
    pickServer();
    EXPECT_EQ(awaitAlert(), text("warning_connection"));
    // The bound, 1 MiB, and what the two sockets may hold between them when the game stops reading: some
    // 1 to 4 MiB here.
    constexpr std::size_t kMostRead = std::size_t{8} << 20;
    EXPECT_LT(sender.streamed, kMostRead);
}

// The first start copies one entry a frame, so that the screen keeps drawing; an entry that it finds
// already installed takes its frame all the same.
TEST_F(Update, TheFirstCopyTakesAFrameForEveryEntryOfTheManifest) {
    constexpr double kFrame = 1.0 / 30;
    constexpr std::size_t kRepeats = 90;
    const auto firstStart = [this](std::size_t repeats) {
        // Without any written files the next launch is a first start again, so both measurements
        // begin alike.
        std::filesystem::remove_all(FileFinder::shared().writablePath());
        const double start = Clock::steadySeconds();
        startWith({}, "manifest.json", HttpFault::rewrite([repeats](const std::string& body) {
                      JsonValue manifest = JsonValue::parse(body).value();
                      const JsonValue first = manifest["data"][0];
                      // The repeats name a file that the list's first entry has already installed,
                      // so they add frames but no copying.
                      for (std::size_t i = 0; i < repeats; ++i) manifest["data"].append(first);
                      return manifest.toCompact();
                  }));
        until("MainScene");
        return Clock::steadySeconds() - start;
    };
    const double own = firstStart(0);
    // Subtracting a start without repeats leaves just the cost of the 90 extra entries: 90 / 30 =
    // 3 seconds, give or take one frame.
    EXPECT_NEAR(firstStart(kRepeats) - own, kRepeats * kFrame, kFrame);
}

TEST_F(Update, ADiskThatFillsDuringTheUpdateLeavesNoHalfFileTrustedAndTheNextStartFinishesIt) {
    Files published;
    // Each file is 4096 times the last letter of its name, since name[5] is the character after
    // "news/".
    for (const char* name : {"news/a", "news/b", "news/c"}) published[name] = std::string(4096, name[5]);
    const auto manifestHolds = [](const std::string& path) {
        const JsonValue manifest = JsonValue::parse(readFile(path).value_or("")).value_or(nullptr);
        for (const JsonValue& file : manifest["data"].asArray()) {
            const std::string& relative = file["path"].asString();
            // A missing file is compared as empty text, so an entry whose file was never written
            // fails here too.
            EXPECT_EQ(md5Text(installed(relative).value_or("")), file["md5"].asString()) << relative;
        }
    };
    // From the first start's copy out of the package, through its downloads.
    for (const int frames : {2, 60, 400}) {
        std::filesystem::remove_all(FileFinder::shared().writablePath());
        startWith(published);
        until("UpgradeLayer");
        // Waits about 0.07, 2 and 13.3 seconds into the update. Dividing by 30.0 keeps the
        // fractions that an integer division would cut off.
        wait(frames / 30.0);
        {
            // The inner block ends the full disk before the next start, which must be able to
            // write again. The alert has to be awaited inside it, while writes still fail.
            const FullDisk full;
            EXPECT_EQ(awaitAlert(), text("error_hotfix3")) << frames;
        }
        updateTo(published);
        manifestHolds(FileFinder::shared().writablePath() + "hot_update_file.json");
        for (const auto& [path, bytes] : published) EXPECT_EQ(installed(path), bytes) << frames;
        expectInStep();
    }
}

TEST_F(Update, AFileThatCannotBeWrittenLeadsBackToTheTitle) {
    // The package installs json/wjbase.json as a file, so no folder of that name can be made to
    // hold this path.
    startWith({{"json/wjbase.json/inside-a-file", "x"}});
    EXPECT_EQ(awaitAlert(), text("error_hotfix3"));
    gone("UpgradeLayer");
    until("SelectServerLayer");
}

// Some lead back to the server list, the others to a new title; either way the player reads why there.
TEST_F(Update, AFailureIsSaidOnTheTitleUntilThePlayerAnswersIt) {
    // Longer than the way back, the title's fade and its logins.
    constexpr double kReadingSeconds = 30;
    struct Failure {
        Files published;
        std::string failing;
        HttpFault fault;
        const char* alert;
    };
    const Failure failures[] = {
        {{}, "manifest.json", HttpFault::replyWith("{\"data\": ["), "warning_connection"},
        {{{"news/a", "new"}}, "news/a", HttpFault::replyWith("damaged"), "error_hotfix1"},
        {{{"json/wjbase.json/inside-a-file", "x"}}, {}, {}, "error_hotfix3"},
    };
    updateTo({{"news/a", "old"}});
    // Launched once only: the loop calls publish() and pickServer() instead of startWith(), so
    // what one failure leaves behind would show in the next.
    launch();
    // One after another in one run: each leaves a single alert, and its OK leaves nothing behind.
    for (const auto& [published, failing, fault, alert] : failures) {
        publish(published, failing, fault);
        pickServer();
        gone("UpgradeLayer");
        until("SelectServerLayer");
        wait(kReadingSeconds);
        // Counted after the wait, so that neither the change of scene nor a later login has
        // removed the alert or added a second one.
        EXPECT_EQ(findAll("NUIAlert").size(), 1u) << alert;
        EXPECT_EQ(alertText(), text(alert));
        tap("NUIAlert NUIControlButton");
        EXPECT_FALSE(isShown("NUIAlert")) << alert;
    }
    publish({{"news/a", "new"}});
    pickServer();
    until("MainScene");
    EXPECT_FALSE(isShown("NUIAlert"));
    EXPECT_EQ(installed("news/a"), "new");
}

TEST_F(Update, ARefusedPlayerIsAskedForAgainAtOk) {
    updateInstalled = true;
    // Only the first request for the player is refused; the one sent on OK gets the server's real
    // answer.
    startWith({}, "player.init", refuse(0), 1);
    EXPECT_EQ(awaitAlert(), text("warning_systemerror"));
    tap("NUIAlert NUIControlButton");
    until("MainScene");
}

// A player arrives whole, not merged, so it is held at once to what merges may make the tree hold.
TEST_F(Update, APlayerPastTheBoundsOfThePlayerDataIsRefusedAsOneThatDoesNotParse) {
    updateInstalled = true;
    const auto withGenerals = [](std::size_t count) {
        return editResponse([count](JsonValue& response) {
            JsonValue& roster = response["data"]["samurai"];
            // Ends by the roster's size and not by i, so the generals that the player already has
            // count towards the total: with 12 of them, 10,000 takes 9,988 junk entries.
            for (std::size_t i = 0; roster.size() < count; ++i) roster[fmt::format("junk{}", i)] = 0;
        });
    };
    startWith({}, "player.init", withGenerals(10'001), 1);
    until("TitleScene");
    EXPECT_EQ(awaitAlert(), text("warning_systemerror"));
    // The refused player must not have reached the game's data, not even in part.
    EXPECT_TRUE(DatModule::sharedDatModule().userData["samurai"].size() < 10'000);
    tap("NUIAlert NUIControlButton");

    startWith({}, "player.init", withGenerals(10'000), 1);
    until("MainScene");
    EXPECT_EQ(DatModule::sharedDatModule().userData["samurai"].size(), 10'000u);
}

}  // namespace
}  // namespace tarvo
