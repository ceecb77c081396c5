/*
 * Brings the download folder in line with the server's manifest, then loads the player and enters
 * the main scene. Control passes from step to step through HTTP replies and one per-frame
 * schedule: fetch the manifest, copy files from the package, delete dropped files, download the
 * stale ones one at a time, and store the manifest as installed. The installed manifest is written
 * last, so an update that stops early is noticed on the next start. A failed step leaves through
 * backToServerList or backToTitle; only a failed player request can be repeated on its own.
 */
#include "Classes/Scenes/Title/UpgradeLayer.h"

#include <algorithm>

#include "Classes/Constants/TouchPriority.h"
#include "Classes/Manager/Account.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/HttpNetworkManager.h"
#include "Classes/Utilites/DatModuleUtil.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/java/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"

namespace tarvo {
namespace {

constexpr char kInstalledManifest[] = "hot_update_file.json";
// Saved before any file is touched, while kInstalledManifest is written only after the last one.
// Equal texts therefore mean a finished update, and onEnter relies on this.
constexpr char kFetchedManifest[] = "hot_update_file_new.json";
constexpr char kCopyFromPackageSetting[] = "flag_copy_res_from_app";

constexpr int kMaxTransferErrors = 3;
// Both limits are compared with the same m_nErrorCount. After two wrong digests a failed transfer
// makes 3 and gives up, while a third wrong digest still gets one more try.
constexpr int kMaxDigestErrors = 4;

constexpr float kFull = 100;
constexpr float kPercentPerSecond = 100;
constexpr float kProgressInterval = 0.02333f;
constexpr float kTipInterval = 30;
constexpr int kTipCount = 8;

std::string writable(std::string_view name) {
    return FileFinder::shared().writablePath() + std::string(name);
}

// "file" gives the address of the manifest, "url" the prefix of the files. downloadCurrentFile
// appends the path to the prefix with no separator of its own.
const std::string& resourceUrl(std::string_view key) {
    return DatModule::sharedDatModule().serverLoginData.get("data")["resouces"][key].asString();
}

}  // namespace

void UpgradeLayer::bind(Binder& b) {
    b.member("m_pLabelProgress", m_pLabelProgress);
    b.member("m_pProgressAvatar", m_pProgressAvatar);
    b.member("m_pProgressInLine", m_pProgressInLine);
    b.member("m_pLabelText", m_pLabelText);
    b.member("m_pGameTip", m_pGameTip);
}

void UpgradeLayer::onLayoutLoaded() {
    Node* track = m_pProgressAvatar->parent();
    // advanceProgress uses this bar, so it must exist before onEnter starts the first download.
    m_pProgressBar = create<ProgressBar>("ui_title_loading_fg.png");
    m_pProgressBar->centerIn(track->size());
    track->addChild(m_pProgressBar);
    m_pProgressInLine->setZOrder(m_pProgressBar->zOrder() + 1);
    schedule(&UpgradeLayer::onProgress, {kProgressInterval});

    updateGameTip();
    schedule(&UpgradeLayer::updateGameTip, {kTipInterval});
    swallowTouchesAt(TouchPriority::UpdateScreen);
}

void UpgradeLayer::onEnter() {
    const std::string installed = readFile(writable(kInstalledManifest)).value_or("");
    // A missing or unreadable list counts as empty: nothing is deleted then, and no file is taken
    // as current without being read.
    m_oldManifest = UpdateManifest::parse(installed).value_or(UpdateManifest{});
    // An update that was cut off may have replaced files, for which the installed list no longer vouches.
    if (readFile(writable(kFetchedManifest)).value_or(installed) != installed) {
        // Only the digests go. The paths still tell deleteDroppedFiles what was installed, while
        // the entries no longer match the next manifest, so findStaleFiles reads the files
        // themselves.
        for (auto& file : m_oldManifest.files) file.md5.clear();
    }
    download(resourceUrl("file"), &UpgradeLayer::onManifestDownloaded, UpdateManifest::kMaxBytes);
}

void UpgradeLayer::download(const std::string& url, void (UpgradeLayer::*onDone)(const HttpResponse&),
                            std::size_t replyLimit) {
    Log::debug("UpgradeLayer::download");
    // Counts a request when it is sent, not when it is answered. With 50 stale files each request
    // adds 2 points, retries included; for the manifest the list is still empty and the small
    // fixed step applies.
    advanceProgress(m_staleFiles.size());
    HttpClient::shared().send({.method = HttpMethod::Get, .url = url, .replyLimit = replyLimit},
                              guarded(this, onDone));
}

void UpgradeLayer::onManifestDownloaded(const HttpResponse& response) {
    // A garbled manifest must not pass for an empty one, which would delete every installed file.
    auto manifest = response.succeeded ? UpdateManifest::parse(response.body) : std::nullopt;
    if (!manifest) return backToServerList(response);
    // Must come before anything uses the paths, since later steps write and delete files by them.
    if (!manifest->isSafe()) return backToTitle("error_hotfix1");
    if (!writeFileAtomically(writable(kFetchedManifest), response.body)) return backToTitle("error_hotfix3");
    // The text is kept as received, because onEnter compares the two stored manifests as text and
    // not by their entries.
    m_newManifestText = response.body;
    initUpgrade(std::move(*manifest));
}

void UpgradeLayer::initUpgrade(UpdateManifest manifest) {
    m_newManifest = std::move(manifest);
    schedule(&UpgradeLayer::copyNextLocalRes);
}

// One entry a frame, so that the screen keeps drawing through the first start's long copy.
void UpgradeLayer::copyNextLocalRes() {
    auto& settings = UserSettings::shared();
    // The setting outlives the run, so the copy is done once. With three files, calls 1 to 3 copy,
    // call 4 clears the setting and call 5 goes on to compareFiles.
    if (!settings.getBool(kCopyFromPackageSetting, true)) {
        unschedule(&UpgradeLayer::copyNextLocalRes);
        return compareFiles();
    }
    const std::size_t count = m_newManifest.files.size();
    if (m_copiedCount < count) {
        copyFromPackage(m_newManifest.files[m_copiedCount++]);
    } else {
        // Cleared only after the last entry. A copy that was cut off starts again at the first
        // entry, and copyFromPackage passes over what is already installed.
        settings.setBool(kCopyFromPackageSetting, false);
    }
    advanceProgress(count);
}

void UpgradeLayer::compareFiles() {
    deleteDroppedFiles(m_oldManifest, m_newManifest);
    m_staleFiles = findStaleFiles(m_oldManifest, m_newManifest);
    // The copy has driven the target up; the downloads count from zero again.
    m_fProgressTarget = 0;
    downloadNextUpgrade();
}

void UpgradeLayer::downloadNextUpgrade() {
    // Holds both when nothing was stale and after the last file has been written.
    if (m_nUpgradeIndex == m_staleFiles.size()) return finishUpgrade();
    // Reset here and not in downloadCurrentFile, which retries also go through; otherwise the
    // limits would never be reached.
    m_nErrorCount = 0;
    downloadCurrentFile();
}

void UpgradeLayer::downloadCurrentFile() {
    const std::string& path = m_staleFiles[m_nUpgradeIndex].path;
    m_pLabelText->setString(path);
    download(resourceUrl("url") + path, &UpgradeLayer::onHttpDownloadCompleted);
}

void UpgradeLayer::onHttpDownloadCompleted(const HttpResponse& response) {
    // Only one file is requested at a time and the index moves only after a successful write, so
    // the reply belongs to this entry.
    const UpdateManifest::Entry& file = m_staleFiles[m_nUpgradeIndex];
    if (!response.succeeded) {
        if (++m_nErrorCount >= kMaxTransferErrors) return backToServerList(response);
    } else if (const std::string digest = md5Text(response.body); digest != file.md5) {
        Log::warning("md5 not fit {} vs {}, file = {}", digest, file.md5, file.path);
        if (++m_nErrorCount >= kMaxDigestErrors) return backToTitle("error_hotfix1");
    } else {
        // Reached only with a matching digest, so a bad reply never replaces an installed file.
        const std::string target = getUpgradablePathFromRelativePath(file.path);
        if (!writeFileAtomically(target, response.body)) return backToTitle("error_hotfix3");
        ++m_nUpgradeIndex;
        return downloadNextUpgrade();
    }
    Log::debug("start redownload");
    downloadCurrentFile();
}

void UpgradeLayer::finishUpgrade() {
    // From here on the next start trusts the digests of this list. If the write fails, the stored
    // texts still differ and the files are checked again.
    if (!writeFileAtomically(writable(kInstalledManifest), m_newManifestText)) {
        return backToTitle("error_hotfix5");
    }
    m_pLabelText->setVisible(false);
    unschedule(&UpgradeLayer::updateGameTip);
    unschedule(&UpgradeLayer::onProgress);

    DatModule& data = DatModule::sharedDatModule();
    data.hotVersion = m_newManifest.version;
    data.loadGlobalData();
    requestPlayerInit();
}

// Also handed to the alert in onPlayerInit, so a failed player request can be sent again without
// repeating the update.
void UpgradeLayer::requestPlayerInit() {
    HttpNetworkManager::requestPlayerInit({this, &UpgradeLayer::onPlayerInit});
}

void UpgradeLayer::onPlayerInit(const CallReply& reply) {
    GameManager& game = GameManager::sharedGameManager();
    if (!reply.ok()) {
        Log::warning("onPlayerInit err");
        game.removeLoading();
        return game.addAlert("warning_systemerror", {this, &UpgradeLayer::requestPlayerInit});
    }
    // Our server keeps every player well under what merges may make the tree hold; a player past it is
    // refused as a reply that does not parse.
    if (!DatModule::isWithinBounds(reply.data())) {
        Log::warning("Refused a player past the bounds of the player data");
        game.removeLoading();
        return backToTitle("warning_systemerror");
    }
    // Only after the bounds check, and before the main scene starts.
    Account::adoptPlayer(reply.data());
    game.runSceneWithID(SCENE_ID_MAIN);
}

// Also taken when the manifest arrived but did not parse. The scene stays, so the alert is shown
// at once and only this layer goes.
void UpgradeLayer::backToServerList(const HttpResponse& response) {
    Log::warning("response failed, error buffer: {}", response.error);
    GameManager::sharedGameManager().removeLoading();
    GameManager::sharedGameManager().addAlert("warning_connection");
    removeFromParent();
}

void UpgradeLayer::backToTitle(std::string_view alertKey) {
    Log::warning("the update failed: {}", alertKey);
    // The alert has to wait for the next scene, because the current one is about to be replaced.
    GameManager::sharedGameManager().addAlertOnNextScene(alertKey);
    GameManager::sharedGameManager().runSceneWithID(SCENE_ID_TITLE);
}

void UpgradeLayer::advanceProgress(std::size_t stepCount) {
    constexpr float kStepOfUnknownCount = 0.1f;
    const float step = stepCount > 0 ? kFull / static_cast<float>(stepCount) : kStepOfUnknownCount;
    // Retries and the extra frame at the end of the copy add steps beyond the count, so the sum is
    // capped.
    m_fProgressTarget = std::min(m_fProgressTarget + step, kFull);
    m_pProgressBar->setPercentage(m_fProgressTarget);
}

void UpgradeLayer::onProgress(float elapsed) {
    const float climbed = m_pProgressBar->percentage() + elapsed * kPercentPerSecond;
    m_pProgressBar->setPercentage(std::min(climbed, m_fProgressTarget));
    // Shows the target with its fraction cut off: 66.7 reads "66%".
    m_pLabelProgress->setString(fmt::format("{}%", static_cast<int>(m_fProgressTarget)));
}

void UpgradeLayer::updateGameTip() {
    const int tip = Platform::shared().random.between(1, kTipCount);
    // The number is padded to three digits, so tip 3 is "game_hint_003". Raising kTipCount needs a
    // text for each new number.
    m_pGameTip->setString(getString(fmt::format("game_hint_{:03}", tip)));
}

}  // namespace tarvo
