#include "Classes/Manager/SceneLoader.h"

#include "Classes/Utilites/DatModule.h"
#include "Classes/Utilites/UpgradablePath.h"
#include "base/Log.h"
#include "engine/animation/AnimationCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileFinder.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace tarvo {
namespace {

constexpr float kStepSeconds = 0.1f;

constexpr char kTitleSheet[] = "ui/title";
constexpr char kCitySheet[] = "ui/cityUI";
constexpr char kGeneralsSheet[] = "ui/samuriList";
constexpr char kBattleSheet[] = "ui/battle";
constexpr char kCommonSheet[] = "ui/common";  // never released

std::vector<std::string> sheetsOf(SCENE_ID id) {
    std::vector<std::string> sheets;
    if (id == SCENE_ID_MAIN) sheets = {kCitySheet, kCommonSheet, kGeneralsSheet};
    if (isBattleScene(id)) sheets = {kBattleSheet};
    // The baker writes no sheet that would be empty. A frame that is really missing is reported on use.
    std::erase_if(sheets,
                  [](const std::string& sheet) { return !FileFinder::shared().exists(sheet + ".plist"); });
    return sheets;
}

void removeSheet(const std::string& sheet) {
    TextureCache::shared().remove(sheet + ".png");
    FrameCache::shared().removeSheet(sheet + ".plist");
}

void removeDownloadedTexture(const std::string& name) {
    TextureCache::shared().remove(getUpgradablePathFromRelativePath(name + ".png"));
}

void releaseUnused() {
    AnimationCache::shared().removeUnused();
    TextureCache::shared().removeUnused();
}

void releaseBattleAssets() {
    DatModule& data = DatModule::sharedDatModule();
    removeSheet(kBattleSheet);
    for (const std::string& name : data.battleTextureNames) removeDownloadedTexture(name);
    for (const int sid : data.battleSamuriSids) removeDownloadedTexture(fmt::format("wjimage/bwj{}", sid));
    data.battleTextureNames.clear();
    data.battleSamuriSids.clear();
}

void releaseMenuAssets() {
    DatModule& data = DatModule::sharedDatModule();
    removeSheet(kCitySheet);
    removeSheet(kGeneralsSheet);
    for (const std::string& name : data.menuTextureNames) removeDownloadedTexture(name);
    data.menuTextureNames.clear();
}

}  // namespace

SceneLoader::SceneLoader(SCENE_ID from, SCENE_ID to, std::function<void()> onReady)
    : m_from(from), m_to(to), m_onReady(std::move(onReady)), m_sheets(sheetsOf(to)) {}

SceneLoader::~SceneLoader() {
    // At the game's end the dispatcher may have gone first.
    if (auto* touches = TouchDispatcher::existing(); touches && !m_done) touches->setEnabled(true);
}

bool SceneLoader::init() {
    // The scene that is leaving takes no touch: it would ask for frames that step 0 has released.
    TouchDispatcher::shared().setEnabled(false);
    Scheduler::shared().schedule(this, &SceneLoader::tick, {kStepSeconds});
    return true;
}

void SceneLoader::tick() {
    Log::debug("load assets {}", m_step);
    if (m_busy) return;
    if (m_step > m_sheets.size()) {
        Scheduler::shared().unschedule(this, &SceneLoader::tick);
        m_done = true;
        TouchDispatcher::shared().setEnabled(true);
        holdForFrame();  // the new scene may ask for another one, which drops this loader
        m_onReady();
        return;
    }
    if (m_step == 0) {
        // The leaving scene stands still from now on: its effects would ask for frames released here.
        if (Scene* leaving = Stage::shared().scene()) leaving->cleanup();
        releaseOthers();
        for (const std::string& sheet : m_sheets) FrameCache::shared().addSheet(sheet + ".plist");
        increaseAssetLoadCount();
    }
    if (!m_sheets.empty()) loadTexture(m_sheets[m_step - 1]);
}

void SceneLoader::releaseOthers() const {
    if (m_to == SCENE_ID_MAIN) {
        removeSheet(kTitleSheet);
        if (isBattleScene(m_from)) releaseBattleAssets();
    } else if (isBattleScene(m_to)) {
        releaseMenuAssets();
    } else if (m_from == SCENE_ID_TITLE) {
        return;  // the title anew needs what it had
    } else {
        TextureCache::shared().removeAll();
    }
    releaseUnused();
}

void SceneLoader::loadTexture(const std::string& sheet) {
    m_busy = true;
    TextureCache::shared().loadAsync(sheet + ".png",
                                     guarded(this, [this](Texture*) { increaseAssetLoadCount(); }));
}

void SceneLoader::increaseAssetLoadCount() {
    ++m_step;
    m_busy = false;
}

}  // namespace tarvo
