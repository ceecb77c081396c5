// The resource update screen: brings the download folder up to date, loads the player and enters the game.
#pragma once

#include "Classes/Scenes/Title/UpdateManifest.h"
#include "engine/layout/LayoutLayer.h"

namespace tarvo {

class CallReply;
class Label;
class NineSlice;
class ProgressBar;
struct HttpResponse;

class UpgradeLayer final : public LayoutLayer {
    void bind(Binder& b) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    // The steps, in their order.
    void onManifestDownloaded(const HttpResponse& response);
    void initUpgrade(UpdateManifest manifest);
    void copyNextLocalRes();
    void compareFiles();
    void downloadNextUpgrade();
    void onHttpDownloadCompleted(const HttpResponse& response);
    void finishUpgrade();
    void requestPlayerInit();
    void onPlayerInit(const CallReply& reply);

    void download(const std::string& url, void (UpgradeLayer::*onDone)(const HttpResponse&),
                  std::size_t replyLimit = 0);
    void downloadCurrentFile();
    void backToServerList(const HttpResponse& response);
    void backToTitle(std::string_view alertKey);

    void advanceProgress(std::size_t stepCount);
    void onProgress(float elapsed);
    void updateGameTip();

    Ref<Label> m_pLabelProgress;
    Ref<NineSlice> m_pProgressAvatar;
    Ref<NineSlice> m_pProgressInLine;
    Ref<Label> m_pLabelText;
    Ref<Label> m_pGameTip;
    Ref<ProgressBar> m_pProgressBar;
    float m_fProgressTarget = 0;

    UpdateManifest m_oldManifest;
    UpdateManifest m_newManifest;
    std::string m_newManifestText;
    std::size_t m_copiedCount = 0;
    std::vector<UpdateManifest::Entry> m_staleFiles;
    std::size_t m_nUpgradeIndex = 0;
    int m_nErrorCount = 0;  // of the current file: failed transfers and wrong digests together
};

}  // namespace tarvo
