/*
 * Runs the game inside a test, once or several times over the same home folder, and checks at the
 * end what it left behind. Every launch passes through begin(), which ends the run before, starts
 * the next and routes its HTTP requests through intercept(). Edits of the player wait in a queue
 * until a batch goes out, because only then is there a player on the server to change.
 */
#include "tests/support/Scenario.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "Classes/GameApplication.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/Stage.h"
#include "tests/support/Shortcuts.h"
#include "tests/support/system/Programs.h"

namespace tarvo {

void fillBag(JsonValue& player, int without) {
    JsonValue& pack = player["pack"];
    std::erase_if(pack.makeObject(), [without](const auto& entry) { return entry.second["iid"] == without; });
    // The loop is bound by the pack's size and not by the pieces made: a pack left with 4,998
    // stacks gets a0000 and a0001, a key already in use costs one more round, and a full pack gets
    // nothing.
    for (int piece = 0; pack.size() < 5'000; ++piece) {
        pack[fmt::format("a{:04}", piece)] = JsonObject{{"iid", 5002}, {"num", 1}, {"ie", 0}};
    }
}

// Both counts are taken before anything starts, so that what earlier tests left is not blamed on
// this one.
Scenario::Scenario() : m_assertionsBefore(Log::failedAssertions()), m_objectsBefore(Object::liveCount()) {
    options.home = home.path();
    options.language = "en";
    options.seed = 1;
    options.throwaway = true;
    // TARVO_VERBOSE=1 shows the debug log of a test run, such as the layouts that it reads.
    if (std::getenv("TARVO_VERBOSE")) Log::setVerbose(true);
}

Scenario::~Scenario() {
    // The game ends before the objects are counted, as a running one still holds its own.
    end();
    stopServer();
    if (!m_assertionsAllowed) {
        EXPECT_EQ(Log::failedAssertions(), m_assertionsBefore) << "an assertion failed; see the log";
    }
    // Fewer objects than before are fine: the run may have released some that were alive when it
    // began.
    EXPECT_LE(Object::liveCount(), m_objectsBefore) << "objects outlived the game: is there a cycle of Refs?";
}

void Scenario::usePlayer(const std::string& name) {
    options.playerFile = sourcePath("tests/players/" + name + ".json");
}

void Scenario::launch() {
    m_bare = false;
    begin(createRef<GameApplication>());
}

void Scenario::launchBare() {
    m_bare = true;
    begin(nullptr);
    showEmptyScene(*this);
}

void Scenario::signIn() {
    launchBare();
    logInWithoutScreens(*this);
}

void Scenario::restart() {
    // Asked first, because the launch below ends the run that this looks at.
    const bool hadPlayer = isStarted() && !data().isNull();
    if (m_bare) return hadPlayer ? signIn() : launchBare();
    launch();
    if (hadPlayer) enter();
}

void Scenario::begin(Ref<Application> application) {
    end();
    start(std::move(application));
    HttpClient::shared().setInterceptor([this](const HttpRequest& request) { return intercept(request); });
    if (updateInstalled) installUpdate();
}

void Scenario::end() {
    // begin() comes here before the first launch too, when there is no run to check. A restart
    // checks the run that it ends.
    if (isStarted() && !m_missingAllowed) {
        EXPECT_THAT(FileFinder::shared().missing(), testing::IsEmpty())
            << "files, frames or fonts are missing";
    }
    stop();
}

void Scenario::installUpdate() const {
    namespace fs = std::filesystem;
    const fs::path installed = FileFinder::shared().writablePath();
    const fs::path shipped = FileFinder::shared().packageRoot() + "download";
    // The home folder outlasts a run, so a later launch finds the folder and keeps whatever the
    // game has done to it.
    if (fs::exists(installed / "download")) return;
    // A link for each file, so that an update which replaces or deletes one leaves the package alone.
    fs::create_directory(installed / "download");
    // A folder is visited before its contents, so the parent of each link exists by the time it is
    // made: a/b.png in the package is linked as download/a/b.png.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path link = installed / "download" / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else {
            fs::create_symlink(entry.path(), link);
        }
    }
    // Copied and not linked, so that writing to it does not reach the package's manifest.
    fs::copy_file(shipped / "manifest.json", installed / "hot_update_file.json");
    UserSettings::shared().setBool("flag_copy_res_from_app", false);
}

HttpFault Scenario::intercept(const HttpRequest& request) {
    // By its first batch the player exists on the server, and the game has not seen it yet.
    if (request.url.ends_with("gateway.php")) {
        // The exchange empties the queue, so each edit is applied once, before the batch that set
        // it off is sent on.
        for (const JsonEdit& edit : std::exchange(m_pendingEdits, {})) server().editPlayer(uid(), edit);
    }
    return traffic.intercept(request);
}

void Scenario::place(Node* node) {
    if (!node) fail("there is no node to show");
    node->centerIn(windowSize());
    scene()->addChild(node);
}

void Scenario::editPlayer(JsonEdit edit) {
    m_pendingEdits.push_back(std::move(edit));
    // The restart logs in again, and the first batch of the new run applies the edit. Before the
    // player is loaded the edit just waits, so several cost no restart.
    if (isStarted() && !data().isNull()) restart();
}

int Scenario::uid() const {
    // Read from the login's reply, so it holds a player's number only after a login.
    const JsonValue& login = DatModule::sharedDatModule().loginData;
    return login["data"]["player_data"]["uid"].asInt();
}

void Scenario::expectInStep() {
    // A reply still on its way may carry changes that the server has made and the game has not.
    runUntil([] { return HttpClient::shared().isIdle(); }, "the replies in flight");
    EXPECT_EQ(server::outOfStep(data(), server().playerTree(uid())), "");
}

std::string Scenario::text(std::string_view key) {
    return getString(key);
}

void Bare::SetUp() {
    // Set ahead of the launch, which is what reads the options.
    options.withServer = false;
    launchBare();
}

void SignedIn::SetUp() {
    usePlayer("veteran");
    signIn();
}

void VeteranAtTitle::SetUp() {
    usePlayer("veteran");
    launch();
}

void Veteran::SetUp() {
    VeteranAtTitle::SetUp();
    enter();
}

}  // namespace tarvo
